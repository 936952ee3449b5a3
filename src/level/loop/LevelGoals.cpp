/*
 * Reads a level's rules once into LevelGoals and measures a LevelScore against them. The objective
 * selects which counter Gain returns and how the gold is worked out, and the condition selects
 * which list or count has to be empty.
 */
#include "level/loop/LevelGoals.h"

#include "foundation/config/LevelData.h"

namespace zestora {
namespace {

constexpr int kGoldPerHeart = 10;
constexpr int kGoldPerDish = 5;

}  // namespace

LevelGoals::LevelGoals(const LevelData& level)
    : objective(level.ObjectiveType()),
      target(level.Objective()),
      limitKind(level.LimitType()),
      limit(level.Limit()),
      condition(level.ConditionType()) {}

int LevelScore::Gain(ObjectiveKind objective) const {
    switch (objective) {
        case ObjectiveKind::Coins: return totalGold;
        case ObjectiveKind::Hearts: return totalHeart;
        case ObjectiveKind::Dishes: return static_cast<int>(servedFoods.size());
    }
    return 0;
}

// With 30 combo gold, 12 hearts pay 30 + 10 * 12 = 150 and 8 dishes pay 30 + 5 * 8 = 70. For coins
// the total already holds the combo gold, so nothing is added.
int LevelScore::GetGoldsReward(ObjectiveKind objective) const {
    switch (objective) {
        case ObjectiveKind::Coins: return totalGold;
        case ObjectiveKind::Hearts: return comboGold + kGoldPerHeart * Gain(objective);
        case ObjectiveKind::Dishes: return comboGold + kGoldPerDish * Gain(objective);
    }
    return 0;
}

bool LevelScore::Keeps(ConditionKind condition) const {
    switch (condition) {
        case ConditionKind::None: return true;
        case ConditionKind::NoBurn: return burnedFoods.empty();
        case ConditionKind::NoToss: return throwFoods.empty();
        case ConditionKind::NoUnserved: return totalUnservedCustomer == 0;
    }
    return true;
}

}  // namespace zestora
