// What kind of level each one is, before any of its numbers are known.
#pragma once

#include <array>
#include <vector>

#include "foundation/config/LevelData.h"

namespace zestora {

class Menu;
struct Plan;
struct RestaurantData;

struct ColumnDesign {
    ConditionKind condition = ConditionKind::None;
    double difficulty = 0;  // 0 to 1
    double dishesEach = 1;  // that a customer orders, on average
    int seconds = 0;        // that it should last
    int experience = 0;
};

struct LevelDesign {
    int chapter = 0;
    int id = 0;
    int key = 1;
    bool isTutorial = false;
    bool isObjectiveSet = false;  // by the plan
    ObjectiveKind objective = ObjectiveKind::Coins;
    LimitKind limit = LimitKind::Customers;
    std::array<ColumnDesign, LevelData::kColumns> columns;
};

// Difficulty rises through the restaurant. The level before a key box is hard and the next one easy, and so is one that
// teaches something. The extra job is an easy source of coins.
std::vector<LevelDesign> DesignLevels(const RestaurantData& restaurant, const Plan& plan, const Menu& menu,
                                      int extraJob);

}  // namespace zestora
