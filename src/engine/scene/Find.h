// Lookups of active components by class or by any interface they implement. Cheap enough for every frame.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

namespace detail {

using TypeTest = bool (*)(Component*);
const std::vector<Component*>& ActiveComponents(TypeTest test);

template <class T>
bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

}  // namespace detail

// The one that has been active longest, or null.
template <class T>
T* Find() {
    const auto& found = detail::ActiveComponents(&detail::IsA<T>);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Component* component : detail::ActiveComponents(&detail::IsA<T>)) all.push_back(dynamic_cast<T*>(component));
    return all;
}

}  // namespace zestora
