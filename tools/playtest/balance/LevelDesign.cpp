/*
 * Decides what kind of level each one is before any numbers are tuned. For every id the Designer
 * takes what the plan fixes and fills in the rest from fixed rotations and from the level's place
 * in the restaurant. Tutorials, new dishes, hard levels and the extra job bend the result. Nothing
 * is random, so the same inputs give the same designs.
 */
#include "playtest/balance/LevelDesign.h"

#include <algorithm>
#include <cmath>

#include "foundation/config/RestaurantData.h"
#include "playtest/balance/Menu.h"
#include "playtest/balance/Plan.h"

namespace zestora {
namespace {

using enum ConditionKind;
using enum LimitKind;
using enum ObjectiveKind;

// Their lengths share no factor, so that the same mix comes round only rarely.
constexpr ObjectiveKind kObjectives[] = {Coins, Dishes, Coins, Hearts, Dishes, Coins, Hearts};
// Objectives and limits both turn with id plus chapter, so the two cycles line up again after 7 *
// 5 = 35 levels.
constexpr LimitKind kLimits[] = {Customers, Seconds, Customers, Seconds, Seconds};
constexpr ConditionKind kConditions[] = {NoBurn, NoToss, NoUnserved};

constexpr double kHardStep = 0.14;
constexpr double kEasyStep = -0.14;
constexpr double kLessonStep = -0.08;
constexpr double kColumnStep = 0.13;
constexpr int kColumnSeconds = 10;
constexpr int kLevelsPerSecondWin = 6;
constexpr int kLevelsPerThirdWin = 18;
constexpr int kEventRank = 4;

template <class T, std::size_t size>
T InTurn(const T (&turns)[size], int turn) {
    // The turn must not be negative, as it is converted to an unsigned number here.
    return turns[turn % size];
}

class Designer {
public:
    Designer(const RestaurantData& restaurantData, const Plan& authorsPlan, const Menu& dishes, int extraJobId)
        : restaurant(restaurantData), plan(authorsPlan), menu(dishes), extraJob(extraJobId) {}

    LevelDesign Design(int id) const {
        const LevelPlan fixed = plan.Of(id);
        LevelDesign level{.chapter = restaurant.id, .id = id, .isTutorial = IsTutorial(id)};
        // The first level, tutorials and the extra job get one win, coins and a customer limit,
        // unless the plan says otherwise.
        const bool isPlain = id == 1 || level.isTutorial || id == extraJob;
        level.key = fixed.key.value_or(isPlain ? 1 : Key(id));
        level.isObjectiveSet = fixed.objective.has_value();
        level.objective = fixed.objective.value_or(isPlain ? Coins : InTurn(kObjectives, id + restaurant.id));
        level.limit = fixed.limit.value_or(isPlain ? Customers : InTurn(kLimits, id + restaurant.id));
        const double difficulty = fixed.difficulty.value_or(Difficulty(id));
        // In chapter 1 the time grows from 65 to 93 seconds. Halfway it is 79, which is cut to 75
        // below, and the columns get 75, 85 and 95.
        const double seconds = std::lerp(65, std::min(90 + 3 * Rank(), 115), Progress(id));
        for (int column = 0; column < LevelData::kColumns; ++column) {
            ColumnDesign& design = level.columns[column];
            design.difficulty = std::clamp(difficulty + column * kColumnStep, 0.0, 1.0);
            design.dishesEach = 1.2 + 0.55 * Progress(id) + 0.75 * design.difficulty;
            design.seconds = 5 * static_cast<int>(seconds / 5) + column * kColumnSeconds;
            design.condition = Condition(id, column);
            // Each later column gives a quarter of the base more, rounded down: level 3 of chapter
            // 1 gives 43, 53 and 64.
            design.experience = (40 + 15 * (Rank() - 1) + id) * (4 + column) / 4;
        }
        // Set before the loop below, so that the plan's condition also passes on to later columns
        // that have none of their own.
        if (fixed.condition) level.columns[0].condition = *fixed.condition;
        // A later win is never let off what an earlier one had to keep to.
        for (int column = 1; column < LevelData::kColumns; ++column) {
            ConditionKind& condition = level.columns[column].condition;
            if (condition == None) condition = level.columns[column - 1].condition;
        }
        return level;
    }

private:
    int Rank() const { return IsEventChapter(restaurant.id) ? kEventRank : restaurant.id; }
    // Runs from 0 at the first level to 1 at the last. The max avoids a division by zero when
    // there is only one level.
    double Progress(int id) const { return (id - 1.0) / std::max(1, restaurant.LevelCount() - 1); }
    bool IsTutorial(int id) const { return std::ranges::count(plan.tutorials, id) > 0; }
    bool IsLesson(int id) const { return IsTutorial(id) || !menu.NewAt(id).empty(); }
    bool IsHard(int id) const { return std::ranges::count(restaurant.levelProgressLock, id) > 0; }
    bool IsEasy(int id) const { return IsHard(id - 1) || id == extraJob; }

    double Difficulty(int id) const {
        // Without a plan, chapter 2 climbs from 0.16 to 0.49. A single number in the plan is both
        // first and last, so the slope is flat.
        const double first = plan.difficulty.empty() ? 0.12 + 0.02 * Rank() : plan.difficulty.front();
        const double last = plan.difficulty.empty() ? first + 0.33 : plan.difficulty.back();
        // The first match wins, so a hard level that brings a new dish is still made easier. Only
        // the lower end is clamped here; Design clamps the upper one after adding the column's
        // step.
        const double step = IsEasy(id) || IsTutorial(id) ? kEasyStep
                            : IsLesson(id)               ? kLessonStep
                            : IsHard(id)                 ? kHardStep
                                                         : 0;
        return std::max(0.0, std::lerp(first, last, Progress(id)) + step);
    }

    int Key(int id) const {
        const int turn = id + restaurant.id;
        // In chapter 2 the turn divides by 6 at levels 4, 10 and 16. Level 16 also makes 18, so it
        // asks for three wins unless it is hard, and the others for two.
        if (IsEventChapter(restaurant.id) || id < plan.secondWinsFrom || turn % kLevelsPerSecondWin != 0) return 1;
        return turn % kLevelsPerThirdWin == 0 && id > kLevelsPerSecondWin * 2 && !IsHard(id) ? 3 : 2;
    }

    ConditionKind Condition(int id, int column) const {
        if (id < plan.conditionsFrom || id == extraJob) return None;
        const bool isGentle = IsEasy(id) || IsLesson(id);
        // One entry for each column: the first has a condition on hard or odd levels that are not
        // gentle, the second on every third level, the last on all but every fourth.
        const bool hasOne[] = {!isGentle && (IsHard(id) || id % 2 == 1), id % 3 == 0, id % 4 != 0};
        if (!hasOne[column]) return None;
        // Level 9, column 1 of chapter 2 gives 9 + 3 + 1 + 2 = 15, which is NoBurn. Where nothing
        // on the menu can burn, that would ask for nothing, so NoUnserved takes its place.
        const ConditionKind condition = InTurn(kConditions, id + id / 3 + column + restaurant.id);
        return condition == NoBurn && !menu.CanBurnAt(id) ? NoUnserved : condition;
    }

    const RestaurantData& restaurant;
    const Plan& plan;
    const Menu& menu;
    const int extraJob;
};

}  // namespace

std::vector<LevelDesign> DesignLevels(const RestaurantData& restaurant, const Plan& plan, const Menu& menu,
                                      int extraJob) {
    const Designer designer(restaurant, plan, menu, extraJob);
    std::vector<LevelDesign> levels;
    // Ids start at 1 and rise without gaps, and PriceUpgrades relies on level `id` being at index
    // `id` - 1.
    for (int id = 1; id <= restaurant.LevelCount(); ++id) levels.push_back(designer.Design(id));
    return levels;
}

}  // namespace zestora
