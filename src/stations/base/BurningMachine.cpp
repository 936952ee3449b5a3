/*
 * Handles food from the moment it is done until it is served or thrown away. OnCooked starts the
 * countdown, WhileCompleted runs it down to the burn, and ServeFood answers taps according to the
 * state the food has reached.
 */
#include "stations/base/BurningMachine.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/shell/AudioController.h"
#include "level/food/TrashBinController.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineClockController.h"

namespace zestora {

namespace {

constexpr double kDoubleTapSeconds = 0.5;

}  // namespace

void BurningMachine::OnCooked() {
    switch (PlayerClassifyController::Instance().GetPlayerTier()) {
        case PlayerTier::Weak: burnTime = kWeakPlayerBurnSeconds; break;
        case PlayerTier::Normal: burnTime = kBurnSeconds; break;
        case PlayerTier::Strong: burnTime = strongPlayerBurnTime; break;
    }
    timeRemain = burnTime;
    Show(MachineStates::Completed);
    PlaySfx(KitchenSfx::kComplete);
    if (IsBoosterActive(ItemType::Anti_OverCook)) activeClock->HideClock(showsAntiClock);
}

void BurningMachine::WhileCompleted() {
    // The countdown is paused, not reset: when the booster ends it goes on from the same
    // timeRemain.
    if (IsBoosterActive(ItemType::Anti_OverCook)) return;
    timeRemain -= Time::Delta();
    // The clock fills as time runs out: with 6 of 15 seconds left it shows 1 - 6 / 15 = 0.6.
    // OnCooked must have set burnTime first.
    activeClock->SetFillAmount(1 - timeRemain / burnTime, false);
    if (timeRemain > 0) return;
    state = MachineStates::Burned;
    activeClock->HideClock(false);
    Show(MachineStates::Burned);
    PlaySfx(KitchenSfx::kBurn);
    ReportBurn();
}

bool BurningMachine::ServeFood() {
    // Every tap is stamped, even one that serves nothing. A failed tap at 10.0 and another at
    // 10.3, with the burn in between, already count as a double tap.
    const double lastTap = std::exchange(clickTimeStamp, Time::Now());
    if (state == MachineStates::Burned && clickTimeStamp - lastTap < kDoubleTapSeconds) {
        TossFood();
        return true;
    }
    // Clear runs only after Collect has taken the food; otherwise it stays and keeps heading for
    // the burn.
    if (state != MachineStates::Completed || !Collect()) return false;
    Clear();
    return true;
}

void BurningMachine::TossFood() {
    Clear();
    TrashBinController::Instance().TossTrash(HeldFoodId());
}

Vec3 BurningMachine::NoticePosition() const { return GetNode().WorldPosition() + Vec3(0, 1, 0); }

}  // namespace zestora
