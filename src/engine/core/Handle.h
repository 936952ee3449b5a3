// Weak references to nodes and components.
#pragma once

#include <memory>
#include <utility>

namespace zestora {

// Base of everything a Handle can point at and a Signal can be connected for.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { MarkGone(); }

    bool IsAlive() const { return *alive; }

    // Wraps a callback so that it does nothing once this object is gone.
    template <class Function>
    auto Guard(Function function) const {
        return [flag = alive, function = std::move(function)](auto&&... args) {
            if (*flag) function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void MarkGone() { *alive = false; }

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A pointer that reads as null from the moment its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : target(object), alive(object ? static_cast<const Tracked*>(object)->alive : nullptr) {}
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

// The same class, for use inside classes that have a member function called Handle.
template <class T>
using Weak = Handle<T>;

}  // namespace zestora
