// The pictures of ordered dishes: which dishes can be ordered at this level, and a pool of their pictures.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "level/food/FoodTemplate.h"
#include "level/orders/OrderFactory.h"

namespace zestora {

class FoodAnimatorController;

// One order picture, fitted to a slot of an order board.
class Product : public Component {
public:
    Product(const FoodTemplate& dish, bool isEventDish) : foodBase(dish), isEvent(isEventDish) {}

    int FoodId() const { return foodBase.foodId; }
    // Plays "FoodAppear".
    void Pulse();
    // Grows or shrinks until it fills the box.
    void FitTo(Vec2 box);
    // Glides to another slot, and comes to fill the room that it has there.
    void SetParent(Node& slot, Vec2 box);
    void Dispose();

private:
    void Awake() override;
    float ScaleFor(Vec2 box) const;

    const FoodTemplate foodBase;
    bool isEvent;
    Vec2 dishSize{1, 1};
    Node* fitted = nullptr;
    FoodAnimatorController* animator = nullptr;
};

class ProductFactory : public Component, public Singleton<ProductFactory> {
public:
    ProductFactory(const std::vector<FoodTemplate>& foods, bool isEventLevel, int currentLevelId);

    const DishesByType& UnlockedDishes() const { return unlocked; }
    // At the parent's origin. Null for an id that no dish carries.
    Product* SpawnProductById(int id, Node& parent);
    void DisposeProduct(Product& product);

private:
    // The unlocked dishes with that many ingredients, in the kitchen's order.
    std::vector<int> GetProductByType(int type) const;
    bool IsProductUnlock(const FoodTemplate& dish) const;

    std::vector<FoodTemplate> productPrefabs;
    bool isEvent;
    int levelId;
    DishesByType unlocked;
    std::vector<Product*> productsPool;
};

}  // namespace zestora
