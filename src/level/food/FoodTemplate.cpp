#include "level/food/FoodTemplate.h"

#include <algorithm>
#include <optional>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"

namespace zestora {
namespace {

std::string PictureOf(const FoodLayer& layer, bool isEvent) {
    if (layer.ingredientId == 0) return layer.picture;
    return layer.picture + "_" + std::to_string(RestaurantStore::For(isEvent).GetIngredientLevel(layer.ingredientId));
}

}  // namespace

Rect AddFoodLayers(Node& parent, const FoodTemplate& food, bool isEvent) {
    std::optional<Rect> covered;
    for (const FoodLayer& layer : food.layers) {
        Node& node = parent.AddChild("Layer", layer.offset).Scaled(layer.scale);
        const Rect bounds = node.ToParent().Bounds(node.Add<Sprite>(PictureOf(layer, isEvent)).Bounds());
        covered = covered ? Rect{glm::min(covered->min, bounds.min), glm::max(covered->max, bounds.max)} : bounds;
    }
    return covered.value_or(Rect{});
}

Node& AddFittedFood(Node& parent, const FoodTemplate& food, bool isEvent, Vec2 box) {
    Node& fitted = parent.AddChild("Dish");
    const Rect bounds = AddFoodLayers(fitted, food, isEvent);
    const Vec2 room = box / glm::max(bounds.Size(), box);
    const float scale = std::min(room.x, room.y);
    return fitted.Scaled(scale).At(-bounds.Centre() * scale);
}

}  // namespace zestora
