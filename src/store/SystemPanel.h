// A panel that belongs to the platform or to an advertiser and not to a scene: it covers the whole game, tutorials
// included, and stays through a change of scene.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

template <class T, class... Args>
T& SpawnSystemPanel(Args&&... args) {
    T& panel = KeepPanel<T>(Scenes::Persistent(), std::forward<Args>(args)...);
    panel.destroyOnClose = true;
    panel.OnShow();
    panel.GetNode().OnLayer(Layer::System);
    return panel;
}

}  // namespace zestora
