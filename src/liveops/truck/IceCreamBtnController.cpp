/*
 * Draws the truck button and keeps it in step with the panel, which owns the countdown. Awake
 * builds it and, if the truck is unlocked, connects Refresh to onTruckChanged.
 */
#include "liveops/truck/IceCreamBtnController.h"

#include "engine/anim/Rig.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "liveops/truck/IceCreamController.h"
#include "liveops/truck/IceCreamTruck.h"

namespace zestora {

void IceCreamBtnController::Awake() {
    Node& face =
        Kit::BlankButton(GetNode(), "IceCreamTruck", {}, {320, 220}, [this] { panel.OnBtnIceCreamCarClick(); }).Face();
    truck = &face.AddChild("Truck", {0, -76}).Scaled(0.5f).Add<Rig>("truck/truck").SetSkin(IceCreamTruck::Skin());
    // A locked truck stays clickable, so that the panel can say when it unlocks. It returns before
    // connecting, because Refresh needs the tag and dot made below.
    if (!IceCreamTruck::IsUnlocked()) {
        truck->GetNode().grey = true;
        Kit::Icon(face, "icons/lock", {0, -10}, 96);
        return;
    }
    iceCreamCountdown = &Kit::Tag(face, {}, {0, -92}, 200);
    claimNoti = &Kit::Icon(face, "kit/dot", {124, 76}, 42).GetNode();
    Kit::Pulse(*claimNoti, 0.15f);
    panel.onTruckChanged.Connect(*this, [this] { Refresh(); });
    Refresh();
}

void IceCreamBtnController::Refresh() {
    const int seconds = IceCreamTruck::SecondsLeft();
    claimNoti->SetActive(seconds == 0);
    iceCreamCountdown->Set(seconds == 0 ? Tr("BtnClaim") : Phrase(ToolHelper::GetTextTime(seconds)));
    truck->SetSkin(IceCreamTruck::Skin());
    const std::string clip = seconds == 0 ? "Active" : "Idle";
    // Refresh runs on every countdown step, so a clip that is already playing is left alone
    // instead of being restarted.
    if (truck->CurrentClip() != clip) truck->Play(clip);
}

}  // namespace zestora
