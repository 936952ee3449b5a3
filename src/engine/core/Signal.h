// An event with any number of listeners, each tied to the life of its owner.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace zestora {

using Callback = std::function<void()>;

template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> function) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
        slots.push_back({&owner, std::move(function)});
    }

    // Works on a copy, because a listener may connect another or destroy the sender.
    void Emit(Args... args) const {
        for (const Slot& slot : std::vector<Slot>(slots)) {
            if (slot.owner) slot.function(args...);
        }
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        std::function<void(Args...)> function;
    };
    std::vector<Slot> slots;
};

}  // namespace zestora
