/*
 * Drives the truck panel: the countdown loop, the answers to its buttons, and the flight of
 * claimed ice creams. The rules and the saved state are in IceCreamTruck; each handler changes
 * them there and then calls ShowBatch, which redraws the panel and tells the menu button through
 * onTruckChanged.
 */
#include "liveops/truck/IceCreamController.h"

#include "engine/anim/Rig.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "liveops/ports/LiveOpsWalkthroughs.h"
#include "liveops/truck/IceCreamTruck.h"
#include "liveops/truck/TruckUpgradeShow.h"
#include "store/shop/NeedRubyPanel.h"

namespace zestora {
namespace {

constexpr double kStartDelay = 0.25;
constexpr double kBeforeTutorial = 0.25;
constexpr double kClaimSettles = 0.5;
constexpr int kClaimTutorial = 102001;

// Tells the player what is missing when the answer is no.
bool CanAfford(int price) {
    // With 120 rubies and a price of 150, 30 are missing and the panel asks for those. An exact
    // match leaves 0 and passes.
    const int missing = price - DataController::Instance().Ruby();
    if (missing > 0) NeedRubyPanel::Spawn(missing);
    return missing <= 0;
}

}  // namespace

Task IceCreamController::ReplenishIceCream() {
    co_await Wait(kStartDelay);
    if (!IceCreamTruck::IsUnlocked()) co_return;
    for (;;) {
        // CountDown takes off the time that really passed, so a late pass of this loop loses
        // nothing.
        IceCreamTruck::CountDown();
        ShowBatch();
        co_await WaitReal(1);
    }
}

void IceCreamController::OnBtnIceCreamCarClick() {
    if (!IceCreamTruck::IsUnlocked()) {
        ItemMessagePanel::Show(DataController::Instance().GetItemUnlockMessage(ItemType::IceCream), "icons/ice_cream");
        return;
    }
    ShowLevel();
    ShowBatch();
    Open();
    After(kBeforeTutorial, [this] { ShowTutorialIfDue(); });
}

void IceCreamController::ShowTutorialIfDue() {
    auto* guide = Find<LiveOpsWalkthroughs>();
    // The panel may have been closed during the short delay, so this is checked again before the
    // guide appears.
    if (guide && IsOpen() && DataController::Instance().HasRestaurantTutorial(kClaimTutorial)) {
        guide->ShowIceCreamClaimWalkthrough();
    }
}

void IceCreamController::OnBtnClaimClick() {
    IceCreamPropTween(IceCreamTruck::Claim());
    PlaySfx("sfx/reward");
    ShowBatch();
    // The button that ends the new wait for rubies appears under the finger.
    waiting->inputLocked = true;
    After(kClaimSettles, [this] { waiting->inputLocked = false; });
}

void IceCreamController::OnBtnClaimNowClick() {
    // The price is never below one ruby, even with no time left, so a finished batch must be
    // turned away before paying.
    if (IceCreamTruck::SecondsLeft() == 0 || !CanAfford(IceCreamTruck::FinishPrice())) return;
    IceCreamTruck::FinishNow();
    PlaySfx("sfx/ruby");
    Kit::Burst(iceCreamAnim->GetNode().ViewPosition() + Vec2(0, 150));
    ShowBatch();
}

void IceCreamController::OnBtnUpgradeClick() {
    const IceCreamTruck::Milestone* next = IceCreamTruck::Next();
    // The cost stands on the level being bought, not on the current one.
    if (!next || !CanAfford(next->upgradeCost)) return;
    IceCreamTruck::Upgrade();
    ShowLevel();
    ShowBatch();
    // Comes after the upgrade, because the show reads the new level and skin.
    SpawnPanel<TruckUpgradeShow>();
}

void IceCreamController::IceCreamPropTween(int amount) {
    const Vec3 hatch = iceCreamAnim->GetNode().WorldPosition() + Vec3(0, 1.5f, 0);
    for (int index = 0; index < amount; ++index) {
        // Each ice cream flies a little longer than the one before, so they arrive as a stream: in
        // a batch of 5, from 0.5 to 0.74 seconds a leg.
        const float seconds = 0.5f + 0.06f * static_cast<float>(index);
        Kit::FlyIn("icons/ice_cream", hatch, stockIcon->WorldPosition(), Guard([this] {
                       PlaySfx("sfx/tick");
                       Kit::Bump(*stockIcon);
                   }),
                   {.scatterSeconds = seconds, .homeSeconds = seconds});
    }
}

}  // namespace zestora
