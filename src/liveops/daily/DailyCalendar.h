// The login rewards: a schedule of four weeks, and how far the player has come in it. Each claim on a new day of
// the local calendar moves one day on; days that were skipped cost nothing.
#pragma once

#include <vector>

#include "foundation/kit/Reward.h"

namespace zestora {

class RecordIo;

struct DailyReward {
    int ItemID = 0;
    int Quantity = 0;

    // No gold at all, for an id that the game does not know.
    RewardEntry Entry() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

class DailyCalendar {
public:
    static constexpr int kDaysPerWeek = 7;
    static constexpr int kWeeks = 4;

    // The calendar joins the side menu after the first dozen levels.
    static bool IsUnlocked();
    static bool CanClaimReward();

    // Reads the current week. Its first day can always be claimed, even on the day that ended the week before.
    DailyCalendar();

    int Week() const { return week; }  // from 0
    const std::vector<DailyReward>& Days() const { return days; }
    // Days count from 1. The current one is the one to claim, or the one that was claimed today.
    int CurrentDay() const { return received + (canClaim ? 1 : 0); }
    bool IsClaimed(int day) const { return day <= received; }
    bool CanClaim(int day) const { return canClaim && day == CurrentDay(); }
    void RecordClaim();

private:
    std::vector<DailyReward> days;
    int week = 0;
    int received = 0;
    bool canClaim = false;
};

}  // namespace zestora
