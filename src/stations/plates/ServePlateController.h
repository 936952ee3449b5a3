// A serving plate. It holds one food, on which toppings build a dish; a tap serves that, and a double tap throws it
// away.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Food;

class ServePlateController : public Component {
public:
    explicit ServePlateController(Node& place) : foodPlace(&place) {}

    // False when the plate is taken.
    virtual bool StoreCookedFood(int foodId);
    // False when the plate is empty, or its food and the ingredient make no dish.
    bool AddIngredient(int ingredientId);
    // Hands the food on as a tap would, but with no sound when it stays.
    virtual void ServeFood();
    virtual void OnSelect();
    // The hint hop.
    void Pulse();

    // Null for an empty plate.
    Food* ActiveFood() const { return activeFood; }
    // The number of portions that lie on it.
    virtual int Portions() const { return activeFood ? 1 : 0; }
    const Node& FoodPlace() const { return *foodPlace; }

protected:
    // Runs every frame while the auto-serve booster is active.
    virtual void AutoServe();
    void DisposeActiveFood();
    void Start() override;

private:
    void Update() override;

    Node* foodPlace;
    Food* activeFood = nullptr;
    Vec2 originPosition{0, 0};
};

// The place of a glass of juice: a plate that keeps its first picture through every upgrade.
class OrangePlate final : public ServePlateController {
public:
    using ServePlateController::ServePlateController;
};

}  // namespace zestora
