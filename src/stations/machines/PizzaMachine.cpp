/*
 * Bakes the dish whose id the plate has put in activeFoodId, and serves it to a customer instead
 * of storing it on a plate. A successful Collect sets that id back to 0, and HeldFoodId reports
 * it.
 */
#include "stations/machines/PizzaMachine.h"

#include <algorithm>

#include "foundation/bus/MessageManager.h"
#include "level/loop/GameController.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineAnimationController.h"

namespace zestora {

void PizzaMachine::Start() {
    BurningMachine::Start();
    foodMaking.clear();
    showsAntiClock = false;
}

bool PizzaMachine::FillIngredent() {
    // A dish outside cookableFoodIds is refused before the base class starts anything.
    const auto dish = std::ranges::find(cookableFoodIds, activeFoodId);
    if (dish == cookableFoodIds.end() || !BurningMachine::FillIngredent()) return false;
    // The position in the list picks the picture: with ids {7, 9}, dish 9 shows picture 1.
    animationController->ShowDish(dish - cookableFoodIds.begin());
    return true;
}

void PizzaMachine::BackToWorkingStatus() {
    state = MachineStates::Completed;
    Show(MachineStates::Completed);
    timeRemain = burnTime;
}

void PizzaMachine::WhileCompleted() {
    if (IsAutoServing() && ServeFood()) {
        ShowAutoServeEffect(GetNode());
    } else {
        BurningMachine::WhileCompleted();
    }
}

bool PizzaMachine::Collect() {
    // When no customer takes it, activeFoodId stays set, so the same dish can be offered again.
    if (!ServeToCustomer(activeFoodId)) return false;
    activeFoodId = 0;
    return true;
}

void PizzaMachine::ReportBurn() {
    GameController& game = GameController::Instance();
    const ConditionKind condition = game.Goals().condition;
    if (condition == ConditionKind::NoBurn) {
        game.SendMessageBurnedViolate(NoticePosition());
    } else {
        SendMessage({ZestoraMessageType::OnFoodBurned, {condition, NoticePosition(), this}});
    }
    game.OnFoodBurned(foodId);
}

}  // namespace zestora
