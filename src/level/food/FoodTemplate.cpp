/*
 * Draws a food as a stack of sprites, choosing each picture by the ingredient's level, and
 * measures the area they cover.
 */
#include "level/food/FoodTemplate.h"

#include <optional>

#include "engine/gfx/Pictures.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"

namespace zestora {
namespace {

std::string PictureOf(const FoodLayer& layer, bool isEvent) {
    if (layer.ingredientId == 0) return layer.picture;
    // Picture "bun" with its ingredient at level 2 becomes "bun_2".
    return layer.picture + "_" + std::to_string(RestaurantStore::For(isEvent).GetIngredientLevel(layer.ingredientId));
}

}  // namespace

Rect AddFoodLayers(Node& parent, const FoodTemplate& food, bool isEvent) {
    std::optional<Rect> covered;
    for (const FoodLayer& layer : food.layers) {
        Node& node = parent.AddChild("Layer", layer.offset).Scaled(layer.scale);
        const std::string name = PictureOf(layer, isEvent);
        node.Add<Sprite>(name);
        // A layer without a picture keeps its node but adds nothing to the rectangle; if no layer
        // has one, the result is an empty Rect.
        if (!Pictures::Exists(name)) continue;
        const Rect bounds = node.ToParent().Bounds(Pictures::SolidBounds(*Pictures::Get(name)));
        covered = covered ? Rect{glm::min(covered->min, bounds.min), glm::max(covered->max, bounds.max)} : bounds;
    }
    return covered.value_or(Rect{});
}

}  // namespace zestora
