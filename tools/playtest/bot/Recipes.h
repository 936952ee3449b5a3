// What the foods of a kitchen are made of, and what becomes of one when an ingredient is added.
#pragma once

#include <vector>

namespace zestora {

struct KitchenData;

constexpr int kNoFood = 0;

class Recipes {
public:
    explicit Recipes(const KitchenData& kitchenData) : kitchen(kitchenData) {}

    const std::vector<int>& Ingredients(int food) const;
    bool IsDish(int food) const;
    // The ingredient that comes out of a station and that the others are added to.
    int Base(int food) const { return Ingredients(food).front(); }
    // kNoFood when the food refuses the ingredient.
    int Merge(int food, int ingredient) const;
    // The dish has everything that the food has.
    bool IsPartOf(int food, int dish) const;
    // What the dish has and the food lacks, in the order of the recipe.
    std::vector<int> Missing(int food, int dish) const;
    // No dish can be made of the food without adding this ingredient.
    bool AlwaysTakes(int food, int ingredient) const;

private:
    const KitchenData& kitchen;
};

}  // namespace zestora
