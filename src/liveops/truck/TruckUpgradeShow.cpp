/*
 * Stages the celebration in two acts of equal length. Build sets the scene from the level and skin
 * in the save, so the upgrade has to be booked before this panel is spawned. Celebrate then waits,
 * plays the cheer and closes the panel.
 */
#include "liveops/truck/TruckUpgradeShow.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "liveops/truck/IceCreamTruck.h"

namespace zestora {
namespace {

constexpr double kActSeconds = 2;

}  // namespace

void TruckUpgradeShow::Build() {
    openSound = "sfx/upgrade";
    dim = Color::Hex(0x2a1430, 0.94f);
    Kit::Rays(Body(), {0, 0}, 1500);
    Kit::Glow(Body(), {0, -40}, 1100);

    Node& car = Body().AddChild("Truck", {-1500, -320}).Scaled(1.25f);
    effectCar = &car.Add<Rig>("truck/truck").SetSkin(IceCreamTruck::Skin()).Play("idle-claim");
    // The truck arrives after 0.9 seconds, well inside the first act of 2, so it is standing still
    // when its next clip starts.
    Animate(car).MoveTo({-130, -320}, 0.9f, Ease::QuintOut);
    effectHuman = &Body().AddChild("Chef", {520, -320}).Add<Rig>("truck/chef").Play("idle");
    Kit::Sparkles(Body(), {0, 40}, {1100, 600});
    Kit::Ribbon(Body(), Tr("truck_level", IceCreamTruck::Level() + 1), {0, -360}, 1500, Kit::Tone::Gold);
}

Task TruckUpgradeShow::Celebrate() {
    co_await Wait(kActSeconds);
    effectCar->Play("click_claim", false);
    effectHuman->Play("idle3");
    Kit::Confetti();
    PlaySfx("sfx/truck");
    DataController::Instance().SaveData(false);
    co_await Wait(kActSeconds);
    Close();
}

}  // namespace zestora
