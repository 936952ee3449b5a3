// One food of a kitchen, ingredient or dish, and the stack of pictures that shows it on a plate and on an order board.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zestora {

class Node;

struct FoodLayer {
    std::string picture;
    int ingredientId = 0;  // when set, the picture is `<picture>_<level of that ingredient>`
    Vec2 offset{0, 0};
    float scale = 1;
};

struct FoodTemplate {
    int foodId = 0;                  // the sum of the ingredient ids
    std::vector<int> ingredientIds;  // their number is the dish type
    std::vector<FoodLayer> layers;   // bottom first
    bool isDish = true;              // customers may order it
    bool isToss = false;             // true forbids throwing it away
    bool isCoffee = false;           // takes no ingredient, and is served by its station
};

// Adds the food's layers to `parent` and gives the rectangle that they draw on.
Rect AddFoodLayers(Node& parent, const FoodTemplate& food, bool isEvent);

}  // namespace zestora
