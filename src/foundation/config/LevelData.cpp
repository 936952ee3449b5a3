/*
 * Turns a level's difficulty arrays into the single values that apply now. Each query asks for the
 * level's win count, clamps it to a column and picks that entry, so an answer can change as soon
 * as the saved state does. Customer wait time is also shifted by the player tier. Validate makes
 * sure that the arrays reach all the columns and that their entries are in range.
 */
#include "foundation/config/LevelData.h"

#include <algorithm>

#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

// Multiplied by the tier's own number and subtracted, so a wait of 30 becomes 35 for Weak (-1),
// stays 30 for Normal (0) and becomes 25 for Strong (1).
constexpr int kWaitSecondsPerTier = 5;

// A column past the end gives a zero or an empty text instead of reading out of bounds. Only the
// upper end is tested, so the column must not be negative; Column() sees to that.
template <class T>
T Pick(const std::vector<T>& columns, int column) {
    return column < std::ssize(columns) ? columns[static_cast<std::size_t>(column)] : T{};
}

// More than three entries are allowed, as with six waves, but the extra ones must pass the test
// too.
template <class T, class Test>
bool HasColumns(const std::vector<T>& columns, Test isSound) {
    return std::ssize(columns) >= LevelData::kColumns && std::ranges::all_of(columns, isSound);
}

// Both ends are included. It works for enum classes as well, since they compare by their numbers,
// so a code outside the named range can be caught after it has been read.
template <class T>
auto Between(T low, T high) {
    return [=](T value) { return value >= low && value <= high; };
}

// Customers joined by "_", each a run of dish types.
bool IsWave(const std::string& wave) {
    // "12_3_111" is three customers with two, one and three dishes. A customer without dishes, or
    // a character outside 1 to 4, makes the whole wave invalid.
    return std::ranges::all_of(SplitText(wave, '_'), [](std::string_view customer) {
        return !customer.empty() && std::ranges::all_of(customer, Between('1', '4'));
    });
}

}  // namespace

int LevelData::State() const { return DataController::Instance().GetLevelState(chapter, id); }
// Wins run to 3 but columns only to 2, so a level won three times stays on the column it had after
// two wins: states 0, 1, 2, 3 give 0, 1, 2, 2.
int LevelData::Column() const { return std::clamp(State(), 0, kColumns - 1); }

ObjectiveKind LevelData::ObjectiveType() const { return Pick(objectiveType, Column()); }
int LevelData::Objective() const { return Pick(objective, Column()); }
LimitKind LevelData::LimitType() const { return Pick(limitType, Column()); }
int LevelData::Limit() const { return Pick(limit, Column()); }
ConditionKind LevelData::ConditionType() const { return Pick(conditionType, Column()); }
int LevelData::GetRewardExperience() const { return Pick(experiences, Column()); }
std::string LevelData::GetCurrentWave() const { return Pick(waves, Column()); }
std::string LevelData::GetFoodSpawnPercent() const { return Pick(foodSpawnPercents, Column()); }
float LevelData::GetCustomerSpeed() const { return Pick(customerSpeed, Column()); }
int LevelData::GetCustomerAppearInterval() const { return Pick(customerIntervals, Column()); }

int LevelData::GetCustomerWaitTime() const {
    const int tier = static_cast<int>(PlayerClassifyController::Instance().GetPlayerTier());
    return Pick(customerWaitTime, Column()) - tier * kWaitSecondsPerTier;
}

void LevelData::Fields(RecordIo& io) {
    io("chapter", chapter);
    io("id", id);
    io("key", key);
    io("objectiveType", objectiveType);
    io("objective", objective);
    io("limitType", limitType);
    io("limit", limit);
    io("conditionType", conditionType);
    io("experiences", experiences);
    io("waves", waves);
    io("foodSpawnPercents", foodSpawnPercents);
    io("customerSpeed", customerSpeed);
    io("customerIntervals", customerIntervals);
    io("customerWaitTime", customerWaitTime);
}

void LevelData::Validate() const {
    // Generic, because the same tests serve the int arrays and the float speeds.
    const auto isPositive = [](auto value) { return value > 0; };
    const auto isNotNegative = [](auto value) { return value >= 0; };
    Require(key >= 1, "key must be 1 or more");
    Require(HasColumns(objectiveType, Between(ObjectiveKind::Coins, ObjectiveKind::Dishes)),
            "objectiveType needs three codes from 1 to 3");
    Require(HasColumns(limitType, Between(LimitKind::Seconds, LimitKind::Customers)),
            "limitType needs three codes from 1 to 2");
    Require(HasColumns(conditionType, Between(ConditionKind::None, ConditionKind::NoUnserved)),
            "conditionType needs three codes from 0 to 3");
    Require(HasColumns(objective, isPositive), "objective needs three positive numbers");
    Require(HasColumns(limit, isPositive), "limit needs three positive numbers");
    Require(HasColumns(experiences, isNotNegative), "experiences needs three numbers");
    Require(HasColumns(waves, IsWave), "waves needs three texts like \"12_3_111\"");
    // Only the number of texts is checked here; their content is left to whoever reads them.
    Require(std::ssize(foodSpawnPercents) >= kColumns, "foodSpawnPercents needs three texts");
    Require(HasColumns(customerSpeed, isNotNegative), "customerSpeed needs three numbers");
    Require(HasColumns(customerIntervals, isNotNegative), "customerIntervals needs three numbers");
    Require(HasColumns(customerWaitTime, isPositive), "customerWaitTime needs three positive numbers");
}

}  // namespace zestora
