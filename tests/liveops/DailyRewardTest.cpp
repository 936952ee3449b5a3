/*
 * Walks the daily reward calendar through days, restarts and clock changes. The fixture fixes the
 * clock and the time zone, and the tests move time by restarting into the menu with an offset.
 * Progress lives in the preferences as a week and a number of tiles received, which lets a test
 * begin in the middle of the schedule.
 */
#include "foundation/shell/UIController.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

// Ten hours ahead of universal time, on the last evening of the year.
struct DailyRewards : RewardsFixture {
    // 13:00 universal time is 23:00 for the player. Half an hour later it is still the same day,
    // and another hour makes it 00:30 of the next, while the universal date has not changed.
    DailyRewards()
        : RewardsFixture({.now = std::chrono::sys_days(std::chrono::year(2027) / 12 / 31) + std::chrono::hours(13),
                          .utcOffset = std::chrono::hours(10)}) {}

    void OpenCalendar() {
        // A sale may cover the menu, and the calendar's button may be inside the side menu, so
        // both are dealt with before the tap.
        if (game.Shows("Christmas Sale")) Tap({"Close"});
        if (!game.CanTap("DailyReward")) Tap({"SideMenu"});
        Tap({"DailyReward"});
    }
};

TEST_F(DailyRewards, OneTileForEachLocalDay) {
    OpenMenu();
    const int gold = Data().Gold();
    OpenCalendar();
    EXPECT_TRUE(HasDot("DailyReward"));
    // Day2 is not due yet, so only the tap on Day1 may open a reward.
    Tap({"Day2", "Day1"});
    EXPECT_EQ(UIController::Instance().StackLenght(), 1);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Data().Gold(), gold + 100);
    EXPECT_FALSE(HasDot("DailyReward"));

    RestartIntoMenu(kSecondsPerHour / 2);
    OpenCalendar();
    Tap({"Day1", "Day2"});
    EXPECT_FALSE(game.CanTap("Claim"));

    const int boosters = Data().GetItemQuantity(ItemType::Double_Coin);
    RestartIntoMenu(kSecondsPerHour);
    OpenCalendar();
    Tap({"Day2", "Double"});
    // The tile holds one booster, and Double makes it two.
    EXPECT_TRUE(game.WaitFor([&] { return Data().GetItemQuantity(ItemType::Double_Coin) == boosters + 2; }));

    // Any other date is a new day, and a gap loses nothing.
    for (const int days : {5, -2}) {
        RestartIntoMenu(days * kSecondsPerDay);
        OpenCalendar();
        Tap({days > 0 ? "Day3" : "Day4", "Claim"});
    }
    EXPECT_EQ(Prefs().GetInt("received_progress"), 4);
}

TEST_F(DailyRewards, TheLastDayStartsTheScheduleAgain) {
    // Weeks count from 0, so 3 is the fourth week, and six tiles received leave Day7 as its last.
    // The claim wraps round to week 1, whose first tile is open without a new day.
    Prefs().SetInt("weekly_reward_progress", 3);
    Prefs().SetInt("received_progress", 6);
    OpenMenu();
    const int rubies = Data().Ruby();
    OpenCalendar();
    Tap({"Day7", "Claim"});
    EXPECT_EQ(Data().Ruby(), rubies + 35);
    OpenCalendar();
    EXPECT_TRUE(game.Shows("Week 1 of 4"));
    Tap({"Day1", "Claim"});
}

TEST_F(DailyRewards, WaitsForLevelTwelve) {
    Data().SetLevelState(1, 12, 0);
    OpenMenu();
    EXPECT_EQ(Part("DailyReward"), nullptr);
}

}  // namespace
}  // namespace zestora
