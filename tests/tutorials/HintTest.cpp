/*
 * Checks the hints that interrupt play: when they come, how they stop the clock and give it back,
 * and that completed ones stay completed after a restart. Level tests stage a level through Open,
 * often with the hints of all other kinds retired, then tap the hint away and expect play to go
 * on. Other tests send messages or write files directly, and read the results from the tutorial
 * data and the analytics log.
 */
#include <set>

#include "foundation/bus/MessageManager.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/UIController.h"
#include "level/loop/GameController.h"
#include "menu/levels/TutorialLevels.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "platform/storage/Files.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/StagedLevel.h"
#include "playtest/staging/Staging.h"
#include "stations/base/Machine.h"
#include "stations/kitchen/Kitchen.h"
#include "tests/support/GameTest.h"
#include "tutorials/hints/EventManager.h"
#include "tutorials/hints/HintPanels.h"

namespace zestora {
namespace {

using testing::Contains;
using testing::Not;

// The ids under which these hints appear in the tutorial data once completed.
constexpr int kNoBurnHint = 501;
constexpr int kNoTossHint = 502;
constexpr int kNoUnservedHint = 503;
constexpr int kReadyCookingHint = 560;
// Nine entries, to go with the limit of 9 in the tests that use it.
constexpr char kLongWave[] = "1_1_1_1_1_1_1_1_1";

class HintTest : public GameTest {
protected:
    // With every hint seen but those of one kind; with no kind named, none has been seen.
    void Open(const StagedLevel& level, const std::string& onlyKind = {}) {
        // The order matters: the levels before this one are won first, then hints are allowed, and
        // the unwanted ones are retired before the level opens and could set them off.
        WinLevelsUpTo(game, level.id - 1);
        Staging::AllowHints(game);
        for (const auto& hint : EventManager::Instance().Catalogue()) {
            if (!onlyKind.empty() && hint->entry.kind != onlyKind) hint->UnRegister();
        }
        level.Open(game);
    }
    void ExpectLevelGoesOn() {
        EXPECT_FALSE(game.CanTap("TutorialTap"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(UIController::Instance().CanBack);
    }
    static const std::vector<int>& Completed() { return DataController::Instance().GetTutorialData(); }
};

TEST_F(HintTest, NoTwoTutorialsShareAnId) {
    Staging::AllowHints(game);
    // Starts from ids that neither list below may use, with two for each booster, such as 110000
    // and 110001. An insert that meets a taken id then fails and names the culprit.
    std::set<int> ids{62, 202, 6000, 102000, 102001};
    for (const int booster : {100000, 110000, 120000, 130000}) ids.insert({booster, booster + 1});
    for (const TutorialLevel& level : TutorialLevels()) EXPECT_TRUE(ids.insert(level.tutorialId).second) << level.scene;
    for (const auto& hint : EventManager::Instance().Catalogue()) {
        EXPECT_TRUE(ids.insert(hint->entry.id).second) << hint->entry.name;
    }
    EXPECT_EQ(Preferences::Instance().GetInt("FirstTimeInitGameEvent"), 1);
}

TEST_F(HintTest, OlderFilesCountOnlyWhenTheySayCompleted) {
    const auto write = [](const std::string& name, const char* text) {
        WriteFileAtomically(DataPath("GameEvent/Tutorials/" + name + ".gev"), text);
    };
    // The three files say completed, say not completed, and break off in the middle of a word. The
    // last has to count as not completed and log no error, since the fixture would fail on one.
    // The id 7 in the first is ignored: the hint completes under its own id, 501.
    write("No Burn", R"({"id": 7, "isCompleted": true, "condition": 1})");
    write("No Toss", R"({"isCompleted": false})");
    write("No Unserved", R"({"isCompleted": tr)");
    Open({.condition = ConditionKind::NoBurn}, "ConditionTutorial");
    EXPECT_THAT(Completed(), Contains(kNoBurnHint).Times(1));
    EXPECT_THAT(Completed(), Not(Contains(testing::AnyOf(kNoTossHint, kNoUnservedHint))));
    EXPECT_FALSE(game.Until("TutorialTap", 6));
}

TEST_F(HintTest, CompletedHintsAreSavedOnce) {
    Staging::AllowHints(game);
    EventManager& hints = EventManager::Instance();
    hints.Catalogue().front()->isCompleted = true;
    // The second save must not add the id again, and the kill and launch show that it outlives the
    // process.
    hints.SaveToJson();
    hints.SaveToJson();
    game.Kill();
    game.Launch();
    Staging::AllowHints(game);
    EXPECT_THAT(Completed(), Contains(kNoBurnHint).Times(1));
    EXPECT_THAT(Completed(), Not(Contains(kNoTossHint)));
}

TEST_F(HintTest, TheThirdRestaurantsHintNeedsAMessageThatNamesItsLevel) {
    Staging::AllowHints(game);
    // The first message has no fifth value and so names no level, and the second names level 2.
    // Only the third, with restaurant 3 and level 1, completes the hint.
    SendMessage({ZestoraMessageType::OnGameStart, {0, 0, 0, 3}});
    SendMessage({ZestoraMessageType::OnGameStart, {0, 0, 0, 3, 2}});
    EXPECT_THAT(Completed(), Not(Contains(kReadyCookingHint)));
    SendMessage({ZestoraMessageType::OnGameStart, {0, 0, 0, 3, 1}});
    EXPECT_THAT(Completed(), Contains(kReadyCookingHint));
}

TEST_F(HintTest, AHintWaitsForThePausePanel) {
    Open({}, "PlayBtnTutorial");
    ASSERT_TRUE(game.TapWhenReady("Pause"));
    // Spawned while the pause panel is open, the hint has to hold back until Continue, and then
    // still takes its two taps.
    HeartTutorialPanel::Spawn({0, 2, 0});
    EXPECT_FALSE(game.Until("TutorialTap", 2));
    ASSERT_TRUE(game.TapWhenReady("Continue"));
    ASSERT_TRUE(TapStep(game));
    ASSERT_TRUE(TapStep(game));
    ExpectLevelGoesOn();
}

TEST_F(HintTest, HintsThatAreDueTogetherTakeTurnsAndNeverComeBack) {
    // The time limit and the condition each bring a hint of their own, both due as the level
    // starts.
    const StagedLevel level{.limitKind = LimitKind::Seconds, .limit = 60, .condition = ConditionKind::NoToss};
    Open(level);
    ASSERT_TRUE(game.WaitFor([] { return Time::Scale() == 0; }));
    // At 0.3 s the words are up but no tap is taken yet; by 0.6 s one is. The clock has to stay
    // stopped from the first hint through the second.
    for (const char* sentence : {"clock runs out", "thrown away"}) {
        game.Wait(0.3);
        EXPECT_TRUE(game.Shows(sentence));
        EXPECT_FALSE(game.CanTap("TutorialTap"));
        game.Wait(0.3);
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(game.Tap("TutorialTap"));
    }
    ExpectLevelGoesOn();
    EXPECT_THAT(ReadAnalyticsLog(), Contains("tut_limit_violate 1=1"));

    game.Kill();
    game.Launch();
    Open(level);
    EXPECT_FALSE(game.Until("TutorialTap", 5));
}

TEST_F(HintTest, TheHeartHintTakesTwoTaps) {
    Open({.objective = ObjectiveKind::Hearts}, "HeartGoalTutorial");
    ASSERT_TRUE(TapStep(game));
    // The first tap only takes the sentence away; the clock stays stopped until the second.
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("earn a heart"));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(game.Tap("TutorialTap"));
    ExpectLevelGoesOn();
}

TEST_F(HintTest, EachNewDishIsShownOnceAndADrinkIsServed) {
    Open({.limit = 9, .wave = kLongWave, .patience = 90}, "FoodTutorial");
    ASSERT_TRUE(TapStep(game));
    game.Wait(1);
    EXPECT_EQ(GameController::Instance().Score().servedFoods, std::vector{StagedLevel::kCoffee});
    // Twelve more seconds of the same level bring no second hint for a dish already shown.
    EXPECT_FALSE(game.Until("TutorialTap", 12));

    // This level serves only toast, which has not been shown yet, so the hint comes once more.
    Open({.percents = StagedLevel::kOnlyToast}, "FoodTutorial");
    ASSERT_TRUE(TapStep(game));
    ExpectLevelGoesOn();
    EXPECT_THAT(ReadAnalyticsLog(),
                testing::IsSupersetOf({"tut_food_first_time 1000=1", "tut_food_first_time 1100=1"}));
}

TEST_F(HintTest, OnlyADoubleTapThrowsTheFirstBurnedFoodAway) {
    Open({.limit = 9, .wave = kLongWave, .patience = 90}, "FoodTossTutorial");
    ASSERT_TRUE(game.TapWhenReady("BreadBox"));
    const Machine& toaster = *Kitchen::Instance().Piece<Machine>("Toaster1");
    ASSERT_TRUE(TapStep(game));
    // A tap 0.8 s after the one before it is no double tap and leaves the food burned; the next,
    // 0.3 s later, is one and clears the toaster.
    game.Wait(0.8);
    ASSERT_TRUE(game.Tap("TutorialTap"));
    EXPECT_EQ(toaster.State(), MachineStates::Burned);
    game.Wait(0.3);
    ASSERT_TRUE(game.Tap("TutorialTap"));
    EXPECT_EQ(toaster.State(), MachineStates::Standby);
    ExpectLevelGoesOn();
    EXPECT_THAT(ReadAnalyticsLog(), Contains("tut_food_burned 1100=1"));
}

TEST_F(HintTest, EveryViolationIsPointedOut) {
    // Unlike hints that come once, this one has to return on the second play, and the log gains
    // one entry each time.
    for (int play = 1; play <= 2; ++play) {
        Open({.condition = ConditionKind::NoUnserved, .patience = 2}, "ConditionViolateTutorial");
        ASSERT_TRUE(WaitForStep(game));
        EXPECT_TRUE(game.Shows("a guest left"));
        ASSERT_TRUE(game.Tap("TutorialTap"));
        EXPECT_TRUE(game.WaitFor([] { return GameController::Instance().IsWaiting(); }));
        EXPECT_THAT(ReadAnalyticsLog(), Contains("tut_condition_violate 3=1").Times(play));
    }
}

TEST_F(HintTest, TheIdleHintComesOnceAfterEightSecondsWithoutATouch) {
    constexpr char kCall[] = "Ready to cook";
    Open({.limit = 9, .wave = kLongWave, .patience = 90}, "PlayBtnTutorial");
    // The waits add up to 21 seconds, yet the hint stays away, because each touch starts the count
    // again.
    for (int touch = 0; touch < 3; ++touch) {
        game.Wait(7);
        EXPECT_FALSE(game.Shows(kCall));
        ASSERT_TRUE(game.Tap("Plate1"));
    }
    game.Wait(8.8);
    EXPECT_TRUE(game.Shows(kCall));
    EXPECT_TRUE(GameController::Instance().isShowAds);
    // The tap that ends the hint is not swallowed by it: the toaster starts working as well.
    ASSERT_TRUE(game.Tap("BreadBox"));
    EXPECT_EQ(Kitchen::Instance().Piece<Machine>("Toaster1")->State(), MachineStates::Working);
    EXPECT_FALSE(GameController::Instance().isShowAds);
    // Longer than the eight seconds, so a hint that could repeat would be back by now.
    game.Wait(10);
    EXPECT_FALSE(game.Shows(kCall));
}

TEST_F(HintTest, ThePlayButtonHintStartsTheSecondLevel) {
    Staging::WinUpTo(game, 1, 1);
    Staging::OpenMenu(game);
    Staging::AllowHints(game);
    Staging::OpenRestaurant(game, 1);
    EXPECT_THAT(game.Taps(), testing::IsEmpty());
    // The back key is blocked until the hint is tapped, and that one tap also starts level 2.
    EXPECT_FALSE(UIController::Instance().CanBack);
    ASSERT_TRUE(TapStep(game));
    EXPECT_TRUE(UIController::Instance().CanBack);
    ASSERT_TRUE(game.Until("Restaurant1"));
    EXPECT_EQ(GameController::Instance().Level().id, 2);
    EXPECT_THAT(ReadAnalyticsLog(), Contains("tut_playbtn_click"));
}

}  // namespace
}  // namespace zestora
