/*
 * Decides when each upgrade is due, what it costs and which ones a player can own by a level. The
 * due level drives both the order of the path and the prices. SetPrices writes path and prices
 * into the restaurant, and OwnedUpgrades reads them back and spends the key gold along them, so
 * its answer holds only for a record that has been priced.
 */
#include "playtest/balance/Upgrades.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "foundation/config/TextParts.h"
#include "foundation/data/SaveRecords.h"
#include "level/loop/LevelGoals.h"

namespace zestora {
namespace {

// By the level that an upgrade leads to: how far from its unlock to the last level it is due, and its share of the
// cost.
struct Rank {
    double due;
    double weight;
};
// The first entry is for the step to level 2, the second for level 3. A higher kMaxUpgradeLevel
// needs another entry in both tables.
constexpr Rank kMachineRanks[] = {{0.04, 1.2}, {0.40, 2.4}};
constexpr Rank kIngredientRanks[] = {{0.22, 0.9}, {0.75, 1.9}};
constexpr double kLateSurcharge = 1.5;
constexpr int kGoldPerExperience = 5;
constexpr int kLeastExperience = 15;

const Rank& RankOf(const Upgrade& step) { return (step.isMachine ? kMachineRanks : kIngredientRanks)[step.level - 2]; }

// Gives the machine's or the ingredient's record to `use`.
auto WithEntry(auto& restaurant, const Upgrade& step, auto use) {
    // The result of the search is used unchecked, so the id must be one of the restaurant's.
    if (step.isMachine) return use(*std::ranges::find(restaurant.machines, step.id, &MachineData::id));
    return use(*std::ranges::find(restaurant.ingredients, step.id, &IngredientData::id));
}

int UnlockOf(const RestaurantData& restaurant, const Upgrade& step) {
    return WithEntry(restaurant, step, [](const auto& entry) { return std::max(1, entry.unlock); });
}

double DueLevel(const RestaurantData& restaurant, const Upgrade& step) {
    const int unlock = UnlockOf(restaurant, step);
    // With 41 levels and an unlock at 1, a machine's steps are due at 2.6 and 17.
    return unlock + RankOf(step).due * (restaurant.LevelCount() - unlock);
}

// To the nearest multiple, but at least one step: with a step of 10, 47 becomes 50 and 3 becomes
// 10.
int RoundTo(double value, int step) { return std::max(step, static_cast<int>(std::lround(value / step)) * step); }

}  // namespace

int KeyGold(const LevelData& level) {
    int gold = 0;
    for (int column = 0; column < std::min(level.key, LevelData::kColumns); ++column) {
        const int goal = level.objective[column];
        // Exactly the goal in each measure, so the same score suits whichever objective the column
        // has.
        const LevelScore barelyWon{.servedFoods = std::vector<int>(goal), .totalGold = goal, .totalHeart = goal};
        gold += barelyWon.GetGoldsReward(level.objectiveType[column]);
    }
    return gold;
}

Upgrades OwnedUpgrades(const RestaurantData& restaurant, std::span<const LevelData> earlierLevels) {
    if (IsEventChapter(restaurant.id)) return {};
    int gold = 0;
    for (const LevelData& level : earlierLevels) gold += KeyGold(level);
    Upgrades owned;
    for (const std::string_view text : SplitText(restaurant.shopUpgradeProgress, '-')) {
        const auto [id, level] = ParseIntPair(text).value_or(std::pair(0, 0));
        const Upgrade step{id, level, restaurant.IsMachineId(id)};
        // A step that cannot be parsed has level 0 and ends the path here.
        if (level < 2 || level > kMaxUpgradeLevel || !(step.isMachine || restaurant.GetIngredient(id))) break;
        gold -= WithEntry(restaurant, step, [&](const auto& entry) { return entry.upgradePrices[step.level - 1]; });
        // Stops at the first step that is too dear or still locked, and does not look for a
        // cheaper one behind it. After 7 levels, an upgrade that unlocks at level 8 is not owned
        // yet.
        if (gold < 0 || UnlockOf(restaurant, step) > std::ssize(earlierLevels)) break;
        owned.push_back(step);
    }
    return owned;
}

Upgrades RecommendedPath(const RestaurantData& restaurant) {
    Upgrades path;
    for (int level = 2; level <= kMaxUpgradeLevel; ++level) {
        for (const MachineData& machine : restaurant.machines) path.push_back({machine.id, level, true});
        for (const IngredientData& ingredient : restaurant.ingredients) {
            // The path names a machine and an ingredient of one id alike, and then means the machine.
            if (!restaurant.IsMachineId(ingredient.id)) path.push_back({ingredient.id, level, false});
        }
    }
    // Steps due at the same time keep the order in which they were added: lower levels first, then
    // machines before ingredients.
    std::ranges::stable_sort(path, {}, [&](const Upgrade& step) { return DueLevel(restaurant, step); });
    return path;
}

Upgrades DueBefore(const RestaurantData& restaurant, int levelId) {
    Upgrades due = RecommendedPath(restaurant);
    // A step due at 2.6 counts from level 4 on, since 3.6 is still above 3.
    std::erase_if(due, [&](const Upgrade& step) { return DueLevel(restaurant, step) + 1 > levelId; });
    return due;
}

void SetPrices(RestaurantData& restaurant, int budget, const std::map<std::string, int>& fixed) {
    const auto weightOf = [&](const Upgrade& step) {
        return RankOf(step).weight * (1 + kLateSurcharge * DueLevel(restaurant, step) / restaurant.LevelCount());
    };
    const auto nameOf = [](const Upgrade& step) { return fmt::format("{}_{}", step.id, step.level); };
    Upgrades steps = RecommendedPath(restaurant);
    double total = 0;
    restaurant.shopUpgradeProgress.clear();
    for (const Upgrade& step : steps) {
        // Only the path counts towards the total. The ingredients added below share an id with a
        // machine; they are priced at the same rate but come on top of the budget.
        total += weightOf(step);
        restaurant.shopUpgradeProgress += (restaurant.shopUpgradeProgress.empty() ? "" : "-") + nameOf(step);
    }
    for (const IngredientData& ingredient : restaurant.ingredients) {
        if (!restaurant.IsMachineId(ingredient.id)) continue;
        for (int level = 2; level <= kMaxUpgradeLevel; ++level) steps.push_back({ingredient.id, level, false});
    }
    for (const Upgrade& step : steps) {
        // Such an ingredient has the same "<id>_<level>" name as the machine, and a price set by
        // hand under that name is the machine's.
        const bool isOnPath = step.isMachine || !restaurant.IsMachineId(step.id);
        const auto byHand = isOnPath ? fixed.find(nameOf(step)) : fixed.end();
        const int price = byHand != fixed.end() ? byHand->second : RoundTo(budget * weightOf(step) / total, 10);
        WithEntry(restaurant, step, [&](auto& entry) {
            entry.upgradePrices[step.level - 1] = price;
            // A price of 200 gives 40 experience. A price of 60 gives 12, which rounds to 10 and
            // is raised to 15.
            entry.rewardExps[step.level - 1] = std::max(kLeastExperience, RoundTo(price / kGoldPerExperience, 5));
        });
    }
}

}  // namespace zestora
