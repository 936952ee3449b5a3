/*
 * Keeps at most one food on a plate and moves it through storing, merging and serving. A null
 * activeFood means an empty plate, and each way of giving the food up sets it back to null. Update
 * runs the booster through the virtual Portions and AutoServe, so a plate with several foods can
 * replace both.
 */
#include "stations/plates/ServePlateController.h"

#include "engine/scene/Node.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"

namespace zestora {

void ServePlateController::Start() { originPosition = GetNode().position; }

bool ServePlateController::StoreCookedFood(int foodId) {
    if (activeFood) return false;
    activeFood = FoodFactory::Instance().SpawnFoodById(foodId, *foodPlace);
    // A failed spawn leaves the plate empty and reports false, as a taken plate does.
    if (!activeFood) return false;
    activeFood->Pulse();
    PlaySfx(KitchenSfx::kStore);
    return true;
}

bool ServePlateController::AddIngredient(int ingredientId) {
    Food* merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
    // When the two make no dish, the food on the plate stays as it was.
    if (!merged) return false;
    activeFood = merged;
    activeFood->Pulse();
    PlaySfx(KitchenSfx::kAddIngredient);
    return true;
}

void ServePlateController::ServeFood() {
    if (!activeFood || !activeFood->OnClick()) return;
    // Only the pointer is dropped: after a successful OnClick the plate no longer handles this
    // food.
    activeFood = nullptr;
    PlaySfx(KitchenSfx::kServe);
}

void ServePlateController::OnSelect() {
    if (!activeFood) {
        PlaySfx(KitchenSfx::kTapNone);
        return;
    }
    ServeFood();
    // Food that is still here was not served, so the tap gets its own sound.
    if (activeFood) PlaySfx(KitchenSfx::kTapPlate);
}

void ServePlateController::Update() {
    if (Portions() > 0 && IsAutoServing()) AutoServe();
}

void ServePlateController::AutoServe() {
    CustomerFactory& customers = CustomerFactory::Instance();
    // Reads activeFood without a null check, relying on Update to call this only when Portions is
    // above zero.
    if (!customers.CheckFood(activeFood->FoodId())) return;
    customers.ServeFood(*activeFood);
    ShowAutoServeEffect(GetNode());
    DisposeActiveFood();
    PlaySfx(KitchenSfx::kServe);
}

// Needs a food on the plate. The field is cleared before DisposeFood runs, so the plate already
// counts as empty during that call.
void ServePlateController::DisposeActiveFood() { std::exchange(activeFood, nullptr)->DisposeFood(); }

void ServePlateController::Pulse() { PlayHintHop(GetNode(), originPosition); }

}  // namespace zestora
