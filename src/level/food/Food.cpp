/*
 * Handles a food's life on its plate: it is drawn in layers, merged with ingredients, and tapped
 * to be served or thrown away. Merging, serving and tossing all end in DisposeFood, which hides
 * the object and returns it to FoodFactory, so callers must drop their pointer to it.
 */
#include "level/food/Food.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodAnimatorController.h"
#include "level/food/FoodFactory.h"
#include "level/food/TrashBinController.h"

namespace zestora {
namespace {

constexpr double kDoubleTapSeconds = 0.5;

}  // namespace

Food::Food(FoodTemplate foodTemplate, bool isEventFood) : foodBase(std::move(foodTemplate)), isEvent(isEventFood) {}

void Food::Awake() {
    animator = &GetNode().Make<FoodAnimatorController>("Picture");
    AddFoodLayers(animator->GetNode(), foodBase, isEvent);
}

int Food::GetFoodValue(bool inEvent) const { return RestaurantStore::For(inEvent).GetFoodValue(IngredientIds()); }

void Food::Pulse() { animator->PlayFoodAppear(); }

void Food::DisposeFood() {
    // Otherwise the first tap in its next life could count as the second of a double tap.
    clickTimeStamp = kNever;
    GetNode().SetActive(false);
    FoodFactory::Instance().DisposeFood(*this);
}

Food* ComonFood::MergeFood(int id) {
    std::vector<int> ids = IngredientIds();
    ids.push_back(id);
    FoodFactory& factory = FoodFactory::Instance();
    const int mergedId = factory.GetMergeFoodId(ids);
    // Without a matching dish this food stays on its plate unchanged.
    if (mergedId == FoodFactory::kNoFood) return nullptr;

    Food* merged = factory.SpawnFoodById(mergedId, *GetNode().Parent());
    DisposeFood();
    return merged;
}

bool ComonFood::OnClick() {
    // The initial stamp of minus infinity makes the first gap infinite. Taps at 10.0 and 10.4 are
    // a double tap, at 10.0 and 10.5 not.
    const bool isDoubleTap = Time::Now() - clickTimeStamp < kDoubleTapSeconds;
    clickTimeStamp = Time::Now();

    CustomerFactory& customers = CustomerFactory::Instance();
    // A customer's wish comes before the bin, even on a double tap.
    if (customers.CheckFood(FoodId())) {
        customers.ServeFood(*this);
    } else if (isDoubleTap && !foodBase.isToss) {
        TrashBinController::Instance().TossTrash(FoodId());
    } else {
        Pulse();
        return false;
    }
    DisposeFood();
    return true;
}

}  // namespace zestora
