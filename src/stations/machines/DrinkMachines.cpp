/*
 * Keeps drinks coming without the player filling anything. The first filling is requested at
 * Start, and each serving calls StartNextDrink to brew again. WaterMachine holds its single drink
 * as the Completed state itself, while WineMachine uses that state to refill glasses that live in
 * slots of their own.
 */
#include "stations/machines/DrinkMachines.h"

#include <algorithm>

#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/base/MachineClockController.h"

namespace zestora {

void DrinkMachine::Start() {
    Machine::Start();
    playsProcessSfx = false;
    FillOnNextFrame();
}

void DrinkMachine::OnCooked() {
    activeClock->HideClock(false);
    Show(MachineStates::Completed);
    PlaySfx(KitchenSfx::kComplete);
}

void DrinkMachine::StartNextDrink() {
    state = MachineStates::Standby;
    FillIngredent();
}

// The pulse comes before the attempt, so a tap is answered even when no customer takes the drink.
// In that case the state stays Completed and the drink is kept.
bool WaterMachine::ServeFood() {
    if (!isPlaying || state != MachineStates::Completed) return false;
    PlayTapPulse(GetNode());
    if (!ServeToCustomer(foodId)) return false;
    PlaySfx(KitchenSfx::kServe);
    StartNextDrink();
    return true;
}

void WaterMachine::WhileCompleted() {
    // Trying while nobody wants the drink would pulse the cup on every frame.
    if (!IsAutoServing() || !CustomerFactory::Instance().CheckFood(foodId)) return;
    if (ServeFood()) ShowAutoServeEffect(GetNode());
}

void WineMachine::Start() {
    DrinkMachine::Start();
    foodMaking.clear();
    // Level 5 with three spawn positions gives three slots, so no slot lacks a position.
    foods.resize(std::min<std::size_t>(Store().GetMachineLevel(id), foodSpawnPos.size()));
}

void WineMachine::WhileCompleted() {
    if (animationController->Shown() != MachineStates::Standby) Show(MachineStates::Standby);
    // One brew fills all the empty slots. An automatic serving takes the first filled glass, which
    // may be in an earlier slot than this one.
    for (std::size_t slot = 0; slot < foods.size(); ++slot) {
        if (!foods[slot]) {
            foods[slot] = FoodFactory::Instance().SpawnFoodById(foodId, *foodSpawnPos[slot]);
            if (foods[slot]) foods[slot]->Pulse();
        }
        if (IsAutoServing() && ServeFood()) ShowAutoServeEffect(GetNode());
    }
}

// The state is not tested, so glasses already filled can be served while the next brew is running.
bool WineMachine::ServeFood() {
    if (!isPlaying || !CustomerFactory::Instance().CheckFood(foodId)) return false;
    const auto glass = std::ranges::find_if(foods, [](const Food* food) { return food != nullptr; });
    if (glass == foods.end()) return false;
    if ((*glass)->OnClick()) {
        PlaySfx(KitchenSfx::kServe);
        *glass = nullptr;
    }
    StartNextDrink();
    return true;
}

int WineMachine::ReadyGlasses() const { return static_cast<int>(foods.size() - std::ranges::count(foods, nullptr)); }

}  // namespace zestora
