/*
 * Turns what happens in a level into achievement counters, and works out which achievements can be
 * claimed. The events are matched against the tables below, and their counts end up in
 * AddAchivementProgress. Progress lives in the records of DataController, found by name, while the
 * table of defaults is indexed by the number of the AchivementID.
 */
#include "liveops/achievements/AchivementController.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/online/FirebaseServiceController.h"

namespace zestora {
namespace {

using enum AchivementID;

struct DishGroup {
    AchivementID counter;
    std::vector<int> foodIds;
};

// A dish belongs in one group only, because OnServeFood adds to ServeDishes once for each group
// that holds it. Dish 1100 adds one to ServeToast and one to ServeDishes; an id in no group adds
// nothing.
const DishGroup kDishGroups[] = {
    {ServeToast, {1100, 1105, 1115, 1130, 1165}},
    {ServeCoffee, {1000}},
    {ServeBurgers, {2106, 2113, 2114, 2121}},
    {ServeSoda, {2000}},
    {ServeHotDogs, {2231, 2263}},
    {ServeFries, {2300}},
    {ServeIceCream, {3100, 3111, 3112, 3125, 3126}},
    {ServeWaffles, {3216, 3233, 3251}},
    {ServeShakes, {3000, 3300}},
};

constexpr std::pair<ItemType, AchivementID> kBoosterCounters[] = {
    {ItemType::Anti_OverCook, WinWithAntiOvercook}, {ItemType::Double_Coin, WinWithDoubleCoin},
    {ItemType::Instant_Cook, WinWithInstantCook},   {ItemType::Add_Customers, WinWithAddCustomers},
    {ItemType::Add_Seconds, WinWithAddSeconds},
};

constexpr std::pair<int, AchivementID> kComboCounters[] = {{3, Combo3}, {4, Combo4}, {5, Combo5}};

// Ordered by restaurant, with restaurant 1 at index 0. A restaurant without an entry here is
// ignored by CheckAchivementWinAllChapter.
constexpr AchivementID kAllLevelsCounters[] = {WinAllOfRestaurant1, WinAllOfRestaurant2, WinAllOfRestaurant3,
                                               WinAllOfRestaurant4};

}  // namespace

void AchivementController::LoadDefaultAchievement() {
    const auto table = FirebaseServiceController::Instance().GetAchivement().Read<AchivementDataDefaults>();
    // If the table cannot be read, the defaults held so far stay in place.
    if (table) achivementDataDefaults = *table;
}

AchivementDatas AchivementController::GetDefaultAchievement() {
    AchivementDatas fresh;
    // Only the id is filled in; the other fields take the initial values of AchivementData.
    for (const auto& row : achivementDataDefaults.Achivement) fresh.ListAchivementData.push_back({.id = row.id});
    return fresh;
}

void AchivementController::OnServeFood(int foodId) {
    for (const DishGroup& group : kDishGroups) {
        if (std::ranges::count(group.foodIds, foodId) == 0) continue;
        AddAchivementProgress(group.counter, 1);
        AddAchivementProgress(ServeDishes, 1);
    }
}

// Lengths must match exactly, so a call with 5 adds to Combo5 and not to Combo3 or Combo4.
void AchivementController::OnDoCombo(int combo) {
    for (const auto& [length, counter] : kComboCounters) {
        if (combo == length) AddAchivementProgress(counter, 1);
    }
}

void AchivementController::OnLevelWon(int chapter, const std::vector<ItemType>& usedItems) {
    AddAchivementProgress(WinStreak, 1);
    OnWinUseItems(usedItems);
    CheckAchivementWinAllChapter(chapter);
}

void AchivementController::OnWinUseItems(const std::vector<ItemType>& items) {
    for (const auto& [booster, counter] : kBoosterCounters) {
        // Tests for presence, so a booster listed twice still counts as one win.
        if (std::ranges::count(items, booster) > 0) AddAchivementProgress(counter, 1);
    }
}

// Counts how often every level has been won. The menu has not yet recorded this win, so a round is counted one win
// late.
void AchivementController::CheckAchivementWinAllChapter(int restaurant) {
    if (restaurant < 1 || restaurant > std::ssize(kAllLevelsCounters)) return;
    const AchivementID counter = kAllLevelsCounters[restaurant - 1];
    if (IsFinished(counter)) return;
    DataController& data = DataController::Instance();
    // The counter holds the rounds completed so far. At 1 the next round is 2, and a single level
    // with a state below 2 ends the check without progress.
    const int round = GetCurrentAchivementValue(counter) + 1;
    for (int level = data.GetTotalLevelsPerRestaurant(restaurant); level >= 1; --level) {
        if (data.GetLevelState(restaurant, level) < round) return;
    }
    AddAchivementProgress(counter, 1);
}

void AchivementController::AddAchivementProgress(AchivementID id, int count) {
    int& value = GetAchivementData(id).CurrentValue;
    // A count of 0 resets WinStreak to 0 and leaves other counters as they are.
    value = id == WinStreak && count == 0 ? 0 : value + count;
}

// Adds a record when none has this name, so even a mere query can make the list grow. Growth may
// move the entries, so do not keep the returned reference across a call for another id.
AchivementData& AchivementController::GetAchivementData(AchivementID id) {
    std::vector<AchivementData>& entries = DataController::Instance().GetAchievementData().ListAchivementData;
    const std::string name = RecordName(id);
    const auto entry = std::ranges::find(entries, name, &AchivementData::id);
    return entry != entries.end() ? *entry : entries.emplace_back(AchivementData{.id = name});
}

// The rows must stand in the order of AchivementID. An id beyond the end of the table makes `at`
// throw.
const AchivementDataDefault& AchivementController::GetAchivementDataDefault(AchivementID id) const {
    return achivementDataDefaults.Achivement.at(static_cast<std::size_t>(id));
}

// Clamped, so that a stored number outside the range cannot lead to a tier that does not exist.
int AchivementController::TiersClaimed(AchivementID id) {
    return std::clamp(GetAchivementData(id).idDone, 0, kAchievementTiers);
}

// The index of the tier being worked on, from 0. Once all tiers are claimed it stays on the last
// one instead of running past it.
int AchivementController::Tier(AchivementID id) { return std::min(TiersClaimed(id), kAchievementTiers - 1); }

bool AchivementController::IsClaimable(AchivementID id) {
    return !IsFinished(id) && GetCurrentAchivementValue(id) >= GetAchivementTarget(id);
}

bool AchivementController::CheckAchivementNotification() {
    // Casting the row number to an id relies on ids that count up from 0 without gaps, like the
    // rows.
    for (int row = 0; row < GetAchivementCount(); ++row) {
        if (IsClaimable(static_cast<AchivementID>(row))) return true;
    }
    return false;
}

}  // namespace zestora
