// Panels that belong to no scene, and stay through a change of scene.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

template <class T, class... Args>
T& SpawnAboveScenes(Args&&... args) {
    T& panel = KeepPanel<T>(Scenes::Persistent(), std::forward<Args>(args)...);
    panel.destroyOnClose = true;
    panel.OnShow();
    return panel;
}

// One that belongs to the platform or to an advertiser: it covers the whole game, tutorials included.
template <class T, class... Args>
T& SpawnSystemPanel(Args&&... args) {
    T& panel = SpawnAboveScenes<T>(std::forward<Args>(args)...);
    panel.GetNode().OnLayer(Layer::System);
    return panel;
}

}  // namespace zestora
