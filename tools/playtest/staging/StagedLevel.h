// A level of Breakfast Cafe with rules made up for a test or a picture.
#pragma once

#include <string>

#include "foundation/config/LevelRules.h"
#include "playtest/Driver.h"

namespace zestora {

struct LevelData;

struct StagedLevel {
    static constexpr int kCoffee = 1000;
    static constexpr int kToast = 1100;
    static constexpr char kOnlyCoffee[] = "1000_100";
    static constexpr char kOnlyToast[] = "1000_0";

    int id = 6;
    ObjectiveKind objective = ObjectiveKind::Dishes;
    int target = 2;
    LimitKind limitKind = LimitKind::Customers;
    int limit = 2;
    ConditionKind condition = ConditionKind::None;
    std::string wave = "1_1_1";
    std::string percents = kOnlyCoffee;
    int interval = 5;
    int patience = 10;

    // The same in every difficulty column.
    LevelData Data() const;
    // Loads the save if need be, and replaces the scene at once.
    void Open(Driver& game) const;
};

// Loads the save, if it has not been, and marks the first restaurant's levels up to this one as won once.
void WinLevelsUpTo(Driver& game, int levelId);

}  // namespace zestora
