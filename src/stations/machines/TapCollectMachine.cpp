/*
 * Runs stations that cook one portion and give it up to a tap, with the differences between them
 * held in Traits instead of in overrides. FillIngredent closes the tap area, OnCooked opens it and
 * a successful ServeFood closes it again. The sashimi station uses the same cycle, but sets its
 * animation speed from its work time and replaces the base class's end of cooking.
 */
#include "stations/machines/TapCollectMachine.h"

#include <algorithm>

#include "engine/input/TapArea.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/shell/AudioController.h"
#include "level/loop/GameController.h"
#include "stations/base/Feedback.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/base/MachineClockController.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr float kCuttingSecondsAtNormalSpeed = 8;

}  // namespace

TapCollectMachine::TapCollectMachine(Traits differences) : traits(differences) {
    strongPlayerBurnTime = traits.strongPlayerBurnTime;
}

void TapCollectMachine::Start() {
    BurningMachine::Start();
    animationController->pausesBody = traits.pausesBody;
    OpenToTaps(false);
}

bool TapCollectMachine::FillIngredent() {
    if (!BurningMachine::FillIngredent()) return false;
    // Closed only after the base class accepts the fill: a refused fill must not block taps on a
    // portion that is already done.
    OpenToTaps(false);
    return true;
}

void TapCollectMachine::OnCooked() {
    BurningMachine::OnCooked();
    OpenToTaps(true);
}

void TapCollectMachine::OnSelect() {
    if (traits.pulses) {
        // A station that pulses leaves the tap to the base class; the others try to serve
        // directly, and only while isPlaying is set.
        BurningMachine::OnSelect();
    } else if (isPlaying) {
        ServeFood();
    }
}

bool TapCollectMachine::ServeFood() {
    // A failed serve returns before the area closes, so the player can tap again.
    if (!BurningMachine::ServeFood()) return false;
    OpenToTaps(false);
    return true;
}

void TapCollectMachine::OpenToTaps(bool open) {
    // Without takesTapsOnlyWhenDone the area's state is left alone, whatever is asked for.
    if (tapArea && traits.takesTapsOnlyWhenDone) tapArea->SetEnabled(open);
}

bool TapCollectMachine::Collect() {
    if (!traits.merges) return StoreOnFirstPlate();
    // The search stops at the first active plate whose food merges with this one, so a portion is
    // used once. With no such plate the result is false.
    return std::ranges::any_of(plates,
                               [this](auto* plate) { return plate->IsActive() && plate->AddIngredient(foodId); });
}

void TapCollectMachine::ReportBurn() {
    // The trait only moves the announcement to before or after the level's own handling; each burn
    // is announced once.
    if (traits.announcesBurnFirst) AnnounceBurn();
    GameController::Instance().OnFoodBurned(foodId);
    if (!traits.announcesBurnFirst) AnnounceBurn();
}

void TapCollectMachine::AnnounceBurn() {
    const ConditionKind condition = GameController::Instance().Goals().condition;
    if (condition != ConditionKind::NoBurn) {
        SendMessage({ZestoraMessageType::OnFoodBurned, {condition, NoticePosition(), this}});
    } else if (traits.merges) {
        // A grill lies flat, so its notice needs no lift.
        SendMessage({ZestoraMessageType::OnConditionViolate, {condition, GetNode().WorldPosition(), this}});
    } else {
        SendMessage({ZestoraMessageType::OnConditionViolate, {condition, NoticePosition()}});
    }
}

void SashimiMachineController::Start() {
    TapCollectMachine::Start();
    foodMaking.clear();
}

bool SashimiMachineController::FillIngredent() {
    if (!TapCollectMachine::FillIngredent()) return false;
    // A workDuration of 4 gives speed 8 / 4 = 2, and 16 gives 0.5. The check avoids a division by
    // zero and leaves the speed unchanged.
    if (workDuration > 0) animationController->cookingSpeed = kCuttingSecondsAtNormalSpeed / workDuration;
    Show(MachineStates::Working);
    return true;
}

void SashimiMachineController::OnCooked() {
    // TapCollectMachine::OnCooked is not called here, so this method has to open the tap area
    // itself.
    activeClock->HideClock(false);
    Show(MachineStates::Completed);
    OpenToTaps(true);
    PlaySfx(KitchenSfx::kComplete);
}

}  // namespace zestora
