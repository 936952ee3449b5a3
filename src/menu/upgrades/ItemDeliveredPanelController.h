// The parcel of a finished delivery. A tap opens it, the new level's picture flies to its place, and only then is
// the upgrade claimed. The claim is this panel's own, so it does not depend on the upgrade tab staying open.
#pragma once

#include "foundation/kit/Panel.h"
#include "menu/upgrades/UpgradeItem.h"

namespace zestora {

class Rig;

class ItemDeliveredPanelController : public Panel {
public:
    // `target` is a world position.
    ItemDeliveredPanelController(UpgradeItem delivered, Vec3 target, Callback onClaimed);

    void OnClickOpen();
    void OnHide() override {}

private:
    void Build() override;
    Task Unpack();

    UpgradeItem item;
    Vec3 targetPosition;
    Callback actionCallBack;
    Rig* mysteryBox = nullptr;
    Node* prompt = nullptr;
    bool isClick = false;
};

}  // namespace zestora
