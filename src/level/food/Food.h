// A piece of food on a plate or a station. FoodFactory makes and reuses them.
#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "level/food/FoodTemplate.h"

namespace zestora {

class FoodAnimatorController;

class Food : public Component {
public:
    Food(FoodTemplate foodTemplate, bool isEventFood);

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    int GetFoodValue(bool inEvent) const;

    // The dish that this food and the ingredient make, which takes this food's place; null when they make none.
    virtual Food* MergeFood(int id) = 0;
    // A tap on the food's plate. True when the food has left the plate.
    virtual bool OnClick() = 0;

    // Plays "FoodAppear".
    void Pulse();
    // Hides the food and hands it back to the factory.
    void DisposeFood();

protected:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    const FoodTemplate foodBase;
    double clickTimeStamp = kNever;

private:
    void Awake() override;

    bool isEvent;
    FoodAnimatorController* animator = nullptr;
};

// A tap serves it to a customer who wants it; a double tap throws away one that nobody wants.
class ComonFood final : public Food {
public:
    using Food::Food;

    Food* MergeFood(int id) override;
    bool OnClick() override;
};

// A drink, which its station serves.
class Coffee final : public Food {
public:
    using Food::Food;

    Food* MergeFood(int /*id*/) override { return nullptr; }
    bool OnClick() override { return true; }
};

}  // namespace zestora
