// What a restaurant says about the level's half of its scene. Places are in design pixels from the middle of the view.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "level/food/FoodTemplate.h"

namespace zestora {

// A customer whom a tutorial scene brings along, outside the level's waves.
struct PlacedCustomer {
    std::string name;  // of its node
    int seat = 0;
    std::vector<int> foodOrders;
    float waitTimePercent = 1;  // the share of its patience that it sits down with
    int look = 0;
    bool hidden = false;  // until the tutorial activates its node
    float walk = 110;     // how far from its seat it starts
};

struct LevelDescription {
    std::vector<FoodTemplate> foods;
    // Where a customer's middle meets the far edge of the counter. Customers reach 90 pixels below it.
    std::vector<Vec2> seats{{-770, 28}, {-320, 28}, {130, 28}, {580, 28}};
    std::array<Vec2, 2> doors{Vec2{-1100, 28}, Vec2{1100, 28}};
    Vec2 trashBin{830, -445};
    std::string music = "music/zone1";
    Color shutterColor = Color::Hex(0xff9d88);

    bool isEvent = false;
    bool isTut = false;  // no goal card, and the level waits for GameController::ManualStartGameLoop
    bool isComboTut = false;
    bool isIceCreamTut = false;
    std::vector<PlacedCustomer> customers;
};

}  // namespace zestora
