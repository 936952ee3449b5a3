// What the level being played asks for, and the score that is held against it.
#pragma once

#include <vector>

#include "foundation/config/LevelRules.h"

namespace zestora {

struct LevelData;

// The level's rules in the difficulty column that is being played.
struct LevelGoals {
    explicit LevelGoals(const LevelData& level);

    ObjectiveKind objective;
    int target;
    LimitKind limitKind;
    int limit;
    ConditionKind condition;
};

struct LevelScore {
    // The counter that the objective names.
    int Gain(ObjectiveKind objective) const;
    int GetGoldsReward(ObjectiveKind objective) const;
    bool Keeps(ConditionKind condition) const;

    std::vector<int> servedFoods;
    std::vector<int> throwFoods;
    std::vector<int> burnedFoods;
    int totalUnservedCustomer = 0;  // left with part of their order missing
    int totalServerCustomer = 0;    // finished at their seat, served or not
    int totalCustomerVisited = 0;   // have walked out
    int totalGold = 0;              // combo bonuses included
    int comboGold = 0;
    int totalHeart = 0;
};

}  // namespace zestora
