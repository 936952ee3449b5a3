/*
 * Keeps the player's place in the login rewards in three preferences: days received this week,
 * weeks completed, and the day of the year of the last claim. The constructor reads them and picks
 * the week's rewards out of the configured schedule. RecordClaim moves both the object and the
 * preferences on; a new week is picked up by the next object that is made.
 */
#include "liveops/daily/DailyCalendar.h"

#include <algorithm>
#include <chrono>

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Preferences.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr const char* kReceivedKey = "received_progress";
constexpr const char* kWeeksKey = "weekly_reward_progress";
constexpr const char* kLastDayKey = "last_received_date";
constexpr int kUnlockLevel = 12;

struct DailyRewardObjects {
    std::vector<DailyReward> rewards;

    void Fields(RecordIo& io) { io("DailyReward", rewards); }
};

// Counts from 1 in local time: 1 January gives 1 and 1 February gives 32.
int DayOfYear() {
    using namespace std::chrono;
    const sys_days today = floor<days>(Clock::LocalNow());
    return static_cast<int>((today - sys_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

std::vector<DailyReward> ReadWeek(int week) {
    const auto schedule = FirebaseServiceController::Instance().GetDailyRewardData().Read<DailyRewardObjects>();
    if (!schedule) return {};
    const auto startOf = [&all = schedule->rewards](int index) {
        // Both ends are cut to the length of the schedule. With 24 rewards, week 3 would run from
        // 21 to 28 and gets the three from 21 to 23; a week beyond the end is empty.
        return all.begin() + std::min<int>(index * DailyCalendar::kDaysPerWeek, all.size());
    };
    return {startOf(week), startOf(week + 1)};
}

}  // namespace

RewardEntry DailyReward::Entry() const {
    const bool isKnown = ItemID == kGoldId || ItemID == kRubyId || ItemID == kUnlimitedEnergyId ||
                         DataController::Instance().GetItemDataById(static_cast<ItemType>(ItemID));
    return isKnown ? RewardEntry(ItemID, Quantity) : RewardEntry(kGoldId, 0);
}

void DailyReward::Fields(RecordIo& io) {
    io("ItemID", ItemID);
    io("Quantity", Quantity);
}

void DailyReward::Validate() const { Require(Quantity >= 0, "Quantity is negative"); }

bool DailyCalendar::IsUnlocked() { return DataController::Instance().GetLevelState(1, kUnlockLevel) > 0; }

// The default of -1 matches no day of the year, so a player without a stored claim can claim.
bool DailyCalendar::CanClaimReward() { return Preferences::Instance().GetInt(kLastDayKey, -1) != DayOfYear(); }

DailyCalendar::DailyCalendar() {
    auto& preferences = Preferences::Instance();
    // The stored count keeps growing and is wrapped only here: after five finished weeks the
    // player is in week 1, the second. The lower bound matters because the remainder of a negative
    // number would be negative.
    week = std::max(0, preferences.GetInt(kWeeksKey)) % kWeeks;
    received = std::clamp(preferences.GetInt(kReceivedKey), 0, kDaysPerWeek - 1);
    // Makes the first day claimable and must run before CanClaimReward reads the key. On 1 January
    // it stores 0, which still differs from today's 1.
    if (received == 0) preferences.SetInt(kLastDayKey, DayOfYear() - 1);
    canClaim = CanClaimReward();
    days = ReadWeek(week);
}

// Call it only after CanClaim has agreed, since it checks nothing itself.
void DailyCalendar::RecordClaim() {
    auto& preferences = Preferences::Instance();
    canClaim = false;
    ++received;
    // After the seventh claim the object holds 7, so that its last day still counts as claimed,
    // while the preference goes back to 0 for the next week.
    preferences.SetInt(kReceivedKey, received % kDaysPerWeek);
    if (received == kDaysPerWeek) preferences.SetInt(kWeeksKey, preferences.GetInt(kWeeksKey) + 1);
    preferences.SetInt(kLastDayKey, DayOfYear());
}

}  // namespace zestora
