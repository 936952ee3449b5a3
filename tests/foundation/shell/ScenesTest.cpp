/*
 * Checks what happens on the way between scenes: the loading sequence, saving beforehand, the
 * counting of days played, a guest's start from the title screen and the choice of a tip group.
 * The SceneChange tests start on the empty stage, with two scenes that write their names into one
 * list when built, so that list shows both the order and the number of builds. The TitleScreen
 * tests use the plain game fixture, because they need the title with its Play button still in
 * front of them. The tip test needs no running game and goes through a table of boundary cases.
 */
#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Meters.h"
#include "foundation/online/LoginType.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/TipAndTrick.h"
#include "foundation/shell/screens/LoginController.h"
#include "platform/Device.h"
#include "tests/foundation/shell/ShellTest.h"

namespace zestora {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class SceneChange : public ShellTest {
protected:
    SceneChange() {
        for (const char* name : {"First", "Second"})
            Scenes::Register(name, [this, name](Node&) { built.push_back(name); });
    }

    bool Finish() {
        return game.WaitFor([this] { return !scenes.IsChanging(); });
    }

    SceneController& scenes = SceneController::Instance();
    std::vector<std::string> built;
};

TEST_F(SceneChange, RunsFromAPausedGameAndFillsTheBarInSteps) {
    // Loading has to advance although game time stands still, and must leave the scale at 1.
    Time::SetScale(0);
    scenes.LoadScene("First", false);
    std::vector<float> steps;
    // The handle turns empty once the bar is destroyed, which ends the loop. A share is noted only
    // when it differs from the last, so the list holds steps and not frames.
    for (const Handle<ProgressBar> bar = Find<ProgressBar>(); bar; game.Frames()) {
        if (steps.empty() || steps.back() != bar->Share()) steps.push_back(bar->Share());
    }
    EXPECT_THAT(steps, ElementsAre(0, 0.5f, 0.82f, FloatEq(0.88f), FloatEq(0.94f), 1));
    EXPECT_EQ(game.Scene(), "First");
    EXPECT_FALSE(Scenes::IsLoaded("Stage"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneChange, StartsOnceButHonoursTheNewScenesOwnRequest) {
    scenes.LoadScene("First", false);
    // Ignored while a change is under way; otherwise First would appear twice in the list of
    // builds.
    scenes.LoadScene("First", false);
    game.Back();
    EXPECT_EQ(fallbacks, 0);
    ASSERT_TRUE(game.WaitFor([this] { return !built.empty(); }));
    // First is built but its change has not finished. A request made from this point on is kept,
    // unlike the repeated one above.
    scenes.LoadScene("Second", false);
    ASSERT_TRUE(Finish());
    EXPECT_THAT(built, ElementsAre("First", "Second"));

    // No scene has this name: an error is reported and the current scene stays.
    scenes.LoadScene("Nowhere", false);
    ExpectError("Nowhere");
    EXPECT_EQ(game.Scene(), "Second");
}

TEST_F(SceneChange, SavesFirstOnlyWhenAsked) {
    // The order matters: after a pass that saves, the file would hold 777 and the unsaved case
    // could no longer be told apart.
    for (const bool saves : {false, true}) {
        Data().SetGold(777);
        scenes.LoadScene("First", saves);
        // Reads the save back over the data in memory, so 777 survives only if LoadScene wrote it
        // first.
        Data().LoadLocalData();
        EXPECT_EQ(Data().Gold() == 777, saves);
        ASSERT_TRUE(Finish());
    }
}

TEST_F(SceneChange, TheTipLineCountsEachDayOnce) {
    const auto daysAfterLoading = [this] {
        SceneController::Instance().LoadScene("Stage", false);
        game.Wait(1);
        return Preferences::Instance().GetInt("total_day_play");
    };
    EXPECT_EQ(daysAfterLoading(), 0);
    game.Skip(kSecondsPerDay);
    EXPECT_EQ(daysAfterLoading(), 1);
    // A second load on the same day adds nothing.
    EXPECT_EQ(daysAfterLoading(), 1);
    game.Restart(kSecondsPerDay);
    EnterStage();
    EXPECT_EQ(daysAfterLoading(), 2);
}

using TitleScreen = GameTest;

TEST_F(TitleScreen, PlayStartsAGuestOnce) {
    Scenes::Register("Restaurant1_1", [](Node&) {});
    ASSERT_TRUE(game.TapWhenReady("Play"));
    DataController& data = DataController::Instance();
    data.SetGold(777);
    Find<LoginController>()->OnBtnPlayClick();
    ASSERT_TRUE(game.Until("Restaurant1_1"));
    EXPECT_EQ(data.Gold(), 777) << "the second press must not load the save again";
    EXPECT_EQ(Preferences::Instance().GetInt(kLoginTypeKey), 2);
    EXPECT_FALSE(data.CanAuthenFirbase());

    // Reading the save back shows that the guest's ID was stored, not merely set in memory.
    data.LoadLocalData();
    EXPECT_EQ(data.GetGameData().userID, Device::Instance().UniqueId());
}

TEST_F(TitleScreen, CountsEachNewDayOfPlayOnceAndNoneForAClockSetBack) {
    struct Visit {
        int hoursClosed;
        int daysPlayed;
    };
    ASSERT_TRUE(game.Until("Play"));
    // Hours closed before the visit, then the total expected. A gap of nine days adds one day, not
    // nine. Setting the clock back twelve days adds none, nor does returning to the day last
    // counted; only the day after that gives 3.
    for (const Visit visit : {Visit{1, 0}, {24, 1}, {2, 1}, {24 * 9, 2}, {-24 * 12, 2}, {24 * 12, 2}, {24, 3}}) {
        game.Restart(visit.hoursClosed * kSecondsPerHour);
        ASSERT_TRUE(game.Until("Play"));
        EXPECT_EQ(Preferences::Instance().GetInt("days_played"), visit.daysPlayed) << visit.hoursClosed;
    }
    EXPECT_EQ(Preferences::Instance().GetString("first_date"), "2027/03/01 00:00:00");
}

TEST(Tips, TheGroupFollowsDaysPlayedAndPayment) {
    const TipAndTrick::TipList tips;
    const struct {
        int day;
        bool hasPaid;
        float chance;
        // Compared by address, so a case names the very list expected; null means that no group
        // applies.
        const std::vector<std::string>* group;
    } cases[] = {
        {7, false, 0.7f, &tips.NewUser},    {7, true, 0.71f, &tips.CasualUser}, {8, false, 0.7f, &tips.CasualUser},
        {15, false, 0.71f, &tips.PaidUser}, {16, false, 0.1f, nullptr},         {16, true, 0.3f, &tips.CasualUser},
        {16, true, 0.31f, &tips.PaidUser},
    };
    // The limits are inclusive: on day 7 a chance of 0.7 still picks NewUser and 0.71 moves on to
    // CasualUser. From day 16 payment decides: without it there is no group, with it 0.3 gives
    // CasualUser and 0.31 PaidUser.
    for (const auto& c : cases) EXPECT_EQ(TipAndTrick::ChooseGroup(tips, c.day, c.hasPaid, c.chance), c.group) << c.day;
}

}  // namespace
}  // namespace zestora
