/*
 * Treats a food as a bag of ingredient ids in which repeats count, and answers from the kitchen's
 * list of foods. Merge finds its candidate by adding ids and then proves it with IsPartOf;
 * AlwaysTakes builds on Merge, IsPartOf and Missing.
 */
#include "playtest/bot/Recipes.h"

#include <algorithm>

#include "stations/kitchen/KitchenData.h"

namespace zestora {

// The food must be in the kitchen's list, so kNoFood has to be sorted out before the call.
const std::vector<int>& Recipes::Ingredients(int food) const { return kitchen.FindFood(food)->ingredientIds; }

bool Recipes::IsDish(int food) const { return kitchen.FindFood(food)->isDish; }

// Food 10 with ingredient 3 looks up food 13. A sum can also hit an unrelated food, so 13 counts
// only if it has all that 10 has, and a 3.
int Recipes::Merge(int food, int ingredient) const {
    const KitchenFood* merged = food == kNoFood ? nullptr : kitchen.FindFood(food + ingredient);
    const bool fits = merged && IsPartOf(food, merged->id) && std::ranges::count(merged->ingredientIds, ingredient) > 0;
    return fits ? merged->id : kNoFood;
}

// Compares counts: {1, 1, 2} is no part of {1, 2}.
bool Recipes::IsPartOf(int food, int dish) const {
    if (food == kNoFood) return false;
    const std::vector<int>& part = Ingredients(food);
    const std::vector<int>& whole = Ingredients(dish);
    return std::ranges::all_of(part,
                               [&](int id) { return std::ranges::count(part, id) <= std::ranges::count(whole, id); });
}

std::vector<int> Recipes::Missing(int food, int dish) const {
    std::vector<int> missing = Ingredients(dish);
    if (food == kNoFood) return missing;
    for (const int id : Ingredients(food)) {
        // Takes out one copy only: {1, 1, 2} less {1} leaves {1, 2}.
        if (const auto found = std::ranges::find(missing, id); found != missing.end()) missing.erase(found);
    }
    return missing;
}

// False for a finished dish: it is part of itself and lacks nothing, so it is a dish that does
// without the ingredient.
bool Recipes::AlwaysTakes(int food, int ingredient) const {
    return Merge(food, ingredient) != kNoFood && std::ranges::none_of(kitchen.foods, [&](const KitchenFood& dish) {
               return dish.isDish && IsPartOf(food, dish.id) &&
                      std::ranges::count(Missing(food, dish.id), ingredient) == 0;
           });
}

}  // namespace zestora
