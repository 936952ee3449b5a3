// The ice-cream truck parked in the menu's street: the button to its panel, with its lock, countdown and dot.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class IceCreamController;
class Rig;
class Text;

class IceCreamBtnController : public Component {
public:
    explicit IceCreamBtnController(IceCreamController& truckPanel) : panel(truckPanel) {}

private:
    void Awake() override;
    void Refresh();

    IceCreamController& panel;
    Rig* truck = nullptr;
    Text* iceCreamCountdown = nullptr;
    Node* claimNoti = nullptr;
};

}  // namespace zestora
