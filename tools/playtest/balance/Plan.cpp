/*
 * Reads the plan of a restaurant from its record and checks it. Fields ties each JSON key to a
 * member, and Validate then looks at the form of the values alone; whether a dish in enters exists
 * is left to Menu, which knows the kitchen. Choices that the plan does not make stay empty
 * optionals, so callers can tell them from a choice that equals a default.
 */
#include "playtest/balance/Plan.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/config/LevelData.h"
#include "foundation/config/TextParts.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

template <class Kind>
void ReadNamed(RecordIo& io, const std::string& key, std::optional<Kind>& value,
               const std::map<std::string, Kind>& names) {
    std::string name;
    io(key, name);
    // An absent name leaves value unset. That differs from the condition "none", which sets
    // ConditionKind::None.
    if (name.empty()) return;
    Require(names.contains(name), fmt::format("there is no {} \"{}\"", key, name));
    value = names.at(name);
}

// Both ends count, and a NaN fails both comparisons.
bool IsDifficulty(double value) { return value >= 0 && value <= 1; }

}  // namespace

void LevelPlan::Fields(RecordIo& io) {
    using enum ConditionKind;
    io("key", key);
    ReadNamed(io, "objective", objective,
              {{"coins", ObjectiveKind::Coins}, {"hearts", ObjectiveKind::Hearts}, {"dishes", ObjectiveKind::Dishes}});
    ReadNamed(io, "limit", limit, {{"seconds", LimitKind::Seconds}, {"customers", LimitKind::Customers}});
    ReadNamed(io, "condition", condition,
              {{"none", None}, {"noBurn", NoBurn}, {"noToss", NoToss}, {"noUnserved", NoUnserved}});
    io("difficulty", difficulty);
}

void LevelPlan::Validate() const {
    // An absent key is checked as 1 and so passes. The message spells the columns out and has to
    // change along with kColumns.
    Require(key.value_or(1) >= 1 && key.value_or(1) <= LevelData::kColumns, "key is 1, 2 or 3");
    Require(IsDifficulty(difficulty.value_or(0)), "difficulty runs from 0 to 1");
}

// Levels are looked up by their id as text, such as "7". One without an entry gets a plan in which
// nothing is decided.
LevelPlan Plan::Of(int levelId) const {
    const auto level = levels.find(std::to_string(levelId));
    return level == levels.end() ? LevelPlan() : level->second;
}

void Plan::Fields(RecordIo& io) {
    io("tutorials", tutorials);
    io("enters", enters);
    io("difficulty", difficulty);
    io("conditionsFrom", conditionsFrom);
    io("secondWinsFrom", secondWinsFrom);
    io("prices", prices);
    io("levels", levels);
}

void Plan::Validate() const {
    // Either no difficulty at all or exactly a first and a last one; the last may be the lower.
    Require(difficulty.empty() || (difficulty.size() == 2 && std::ranges::all_of(difficulty, IsDifficulty)),
            "difficulty needs two numbers from 0 to 1");
    for (const auto& [id, level] : levels) Require(ParseInt(id).has_value(), "levels are named by their ids");
    for (const auto& [step, price] : prices) {
        Require(ParseIntPair(step) && price > 0, "a price is written like \"1100_2\": 60");
    }
}

std::string PlanPath(int chapter) { return fmt::format("plans/restaurant_{}.json", chapter); }

}  // namespace zestora
