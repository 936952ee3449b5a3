// Knows a kitchen's foods and which ingredients make which dish; makes food objects and reuses them.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "level/food/Food.h"

namespace zestora {

class FoodFactory : public Component, public Singleton<FoodFactory> {
public:
    static constexpr int kNoFood = -1;

    FoodFactory(std::vector<FoodTemplate> templates, bool isEventKitchen);

    // At the parent's origin. Null for an id that no template carries.
    Food* SpawnFoodById(int id, Node& parent);
    // Food::DisposeFood hides the food and calls this.
    void DisposeFood(Food& food);
    // The sum of the ids when the first template with that id lists every one of them; otherwise kNoFood.
    int GetMergeFoodId(std::span<const int> ids) const;

    const std::vector<FoodTemplate>& Templates() const { return foodPrefabs; }

private:
    std::vector<FoodTemplate> foodPrefabs;
    bool isEvent;
    std::vector<Handle<Food>> foodsPool;
};

}  // namespace zestora
