/*
 * Hands out foods by id, from the pool when it has one and from a template otherwise, and looks up
 * the dish that a set of ingredients makes.
 */
#include "level/food/FoodFactory.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace zestora {

FoodFactory::FoodFactory(std::vector<FoodTemplate> templates, bool isEventKitchen)
    : foodPrefabs(std::move(templates)), isEvent(isEventKitchen) {}

Food* FoodFactory::SpawnFoodById(int id, Node& parent) {
    const auto pooled = std::ranges::find_if(foodsPool, [id](Food* food) { return food && food->FoodId() == id; });
    if (pooled != foodsPool.end()) {
        Food* food = *pooled;
        foodsPool.erase(pooled);
        Node& node = food->GetNode();
        // A pooled food keeps the state of its last life, so tweens, parent, depth and transform
        // are reset before it is shown.
        StopTweens(node);
        node.SetParent(parent);
        node.z = 0;
        node.At(0, 0).Scaled(1).Rotated(0).SetActive(true);
        return food;
    }

    // Searched from the end: of several templates with one id, the last is spawned.
    const auto prefab = std::ranges::find(foodPrefabs.rbegin(), foodPrefabs.rend(), id, &FoodTemplate::foodId);
    if (prefab == foodPrefabs.rend()) return nullptr;
    if (prefab->isCoffee) return &parent.Make<Coffee>("Food", *prefab, isEvent);
    return &parent.Make<ComonFood>("Food", *prefab, isEvent);
}

void FoodFactory::DisposeFood(Food& food) {
    // A food pooled twice could be handed to two plates at once.
    if (std::ranges::count(foodsPool, &food, &Handle<Food>::Get) == 0) foodsPool.push_back(food);
}

int FoodFactory::GetMergeFoodId(std::span<const int> ids) const {
    const int sum = std::accumulate(ids.begin(), ids.end(), 0);
    const auto dish = std::ranges::find(foodPrefabs, sum, &FoodTemplate::foodId);
    if (dish == foodPrefabs.end()) return kNoFood;
    const auto isListed = [&](int id) { return std::ranges::count(dish->ingredientIds, id) > 0; };
    // The sum alone is not enough: if dish 6 lists 2 and 4, then 2 + 4 gives 6, but 1 + 5 gives
    // kNoFood.
    return std::ranges::all_of(ids, isListed) ? sum : kNoFood;
}

}  // namespace zestora
