// The pause, lose and win panels, and the back key.
#include "engine/core/Time.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/shell/UIController.h"
#include "level/panels/WinPanelController.h"
#include "liveops/piggy/PiggyBreakShow.h"
#include "platform/Preferences.h"
#include "tests/level/LevelTest.h"

namespace zestora {
namespace {

class LevelPanelsTest : public LevelTest {
protected:
    // Two seconds with nobody served run the level out of time. DeclineAndExpectLoss then turns
    // down the continue offer, so the caller starts with the Replay button on screen.
    void Lose() {
        Play({.limitKind = LimitKind::Seconds, .limit = 2});
        DeclineAndExpectLoss();
        game.Wait(0.5);
    }

    // Ends the level through OnClickCompleteLevel, so nobody has to be served. The tests below
    // take 45 coins as the base pay of such a win, so a change of the target here changes their
    // sums too.
    void Win() {
        Play({.objective = ObjectiveKind::Coins, .target = 45, .limit = 1});
        Level().OnClickCompleteLevel();
        ExpectWin();
    }
};

TEST_F(LevelPanelsTest, EveryWayToPauseStopsTheLevelAndTheBackKeyGoesOn) {
    Play({.limitKind = LimitKind::Seconds, .limit = 60, .patience = 30});
    const CustomerController& customer = AwaitCustomers();
    // The third way is the game going to the background and coming back, which must leave the
    // panel open without a tap.
    const std::vector<Callback> ways{[&] { Tap("Pause"); }, [&] { game.Back(); }, [&] { game.Pause(), game.Resume(); }};
    for (const Callback& pause : ways) {
        pause();
        const int seconds = Level().RemainingLimit();
        // A copy, while customer is a reference into the running level. The comparison after the
        // wait is exact, because a patience that ran on even for one frame would differ.
        const float patience = customer.remainTime;
        game.Wait(0.9);
        EXPECT_TRUE(game.CanTap("Continue"));
        EXPECT_FALSE(game.CanTap("BreadBox"));
        EXPECT_EQ(customer.remainTime, patience);

        // The first press closes the panel. The second one falls into the closing and must neither
        // open the panel again nor leave the clock stopped.
        game.Back();
        game.Back();  // while the panel is closing
        game.Wait(1.5);
        EXPECT_FALSE(game.CanTap("Continue"));
        // RemainingLimit is a whole number, so the wait of 1.5 has to be long enough for at least
        // one count to pass after the panel has closed.
        EXPECT_LT(Level().RemainingLimit(), seconds);
    }
}

TEST_F(LevelPanelsTest, NothingPausesOverTheGoalCardTheOfferOrTheEnd) {
    // Opened directly, because Play would wait until the goal card has gone, and the card is what
    // the first back key has to meet.
    StagedLevel{.limitKind = LimitKind::Seconds, .limit = 2}.Open(game);
    game.Back();
    EXPECT_EQ(Time::Scale(), 1);

    AwaitOffer("time_out");
    game.Pause();
    game.Resume();
    game.Back();  // declines the offer
    game.Wait(1);
    EXPECT_TRUE(Level().isEndGame);
    game.Back();
    game.Tap("Pause");
    // A scale of 1 shows that neither the back key nor the Pause button stopped the time once the
    // level had ended.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Until("Replay"));
}

TEST_F(LevelPanelsTest, QuittingAsksFirstAndDropsTheBoosters) {
    LevelDataController::Instance().AddItem(ItemType::Double_Coin);
    Play({});
    // The second Pause in the list shows that Stay leads back to a level that can be paused again.
    for (const char* button : {"Pause", "Exit", "Stay", "Pause", "Exit", "Quit"}) Tap(button);
    ASSERT_TRUE(game.Until("MainMenu"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LevelDataController::Instance().items.empty());
    // Exit is tapped twice but only one of them ends in Quit, so the count of 1 belongs to the
    // confirmed quit.
    EXPECT_EQ(Preferences::Instance().GetInt("on_click_quit"), 1);
}

TEST_F(LevelPanelsTest, QuittingUnderTheGoalCardGivesTheBackKeyBack) {
    StagedLevel{}.Open(game);
    game.Pause();
    game.Resume();
    // Pause is not tapped first: coming back from the background has to have opened the panel with
    // Exit by itself, even under the goal card.
    for (const char* button : {"Exit", "Quit"}) Tap(button);
    ASSERT_TRUE(game.Until("MainMenu"));
    // The flag sits in a controller that the menu uses too, so if it stayed off here, the back key
    // would be dead after the level.
    EXPECT_TRUE(UIController::Instance().CanBack);
}

TEST_F(LevelPanelsTest, ReplayCostsOneEnergyHoweverOftenItIsTapped) {
    Lose();
    // Without energy Replay must lead to the energy shop instead of a new level. The back key
    // below then closes the shop and uncovers the button again.
    Data().SetEnergy(0);
    Tap("Replay");
    game.Wait(0.5);
    ASSERT_FALSE(game.CanTap("Replay")) << "the energy shop covers it";
    game.Back();

    Data().SetEnergy(3);
    Tap("Replay");
    // The second tap and the back key come while the replay is already under way. Energy must go
    // from 3 to 2, not to 1, and the back key must not turn the replay into a return to the menu.
    game.Tap("Replay");
    game.Back();
    ASSERT_TRUE(game.Until("BreadBox"));
    EXPECT_EQ(game.Scene(), "Restaurant1");
    EXPECT_EQ(Data().Energy(), 2);
}

TEST_F(LevelPanelsTest, TheBackKeyLeavesALostLevelForTheMenu) {
    Lose();
    game.Back();
    EXPECT_TRUE(game.Until("MainMenu"));
}

TEST_F(LevelPanelsTest, TheVideoAddsItsShareOnceAndTheMenuPaysAll) {
    const int goldBefore = Data().Gold();
    // Adding 0.5 before the cast rounds the video's share to the nearest coin. A coefficient of
    // 0.5 would give 22.5, rounded to 23, and a total of 68.
    const int total = 45 + static_cast<int>(PlayerClassifyController::Instance().GetWinCoinCoefficient() * 45 + 0.5f);
    Win();
    Tap("WatchVideo");
    ASSERT_TRUE(game.WaitFor([&] { return LevelDataController::Instance().collectedGold == total; }));
    Tap("Continue");
    game.Back();
    ASSERT_TRUE(game.Until("MainMenu"));
    // Leaves time for a second payment to show up, since Continue was followed by the back key and
    // both lead to the menu.
    game.Wait(6);
    EXPECT_EQ(Data().GetLevelState(1, 6), 1);
    EXPECT_EQ(Data().Gold(), goldBefore + total);
    EXPECT_FALSE(Preferences::Instance().HasKey("piggy_value")) << "it opens with level 7";
}

TEST_F(LevelPanelsTest, AWinIsPaidOnceWhereverAndHoweverTheGameEndsAfterIt) {
    WinLevelsUpTo(game, 5);
    // The four ways a win can be followed by the end of the game: a plain quit, a kill after the
    // video, a kill after the menu has paid, and a kill straight from the win panel.
    const struct {
        bool isKilled, watchesVideo, returnsToMenu;
    } endings[] = {{false, false, false}, {true, true, false}, {true, false, true}, {true, false, false}};
    for (const auto& ending : endings) {
        const int gold = Data().Gold();
        const int wins = Data().GetLevelState(1, 6);
        Data().currentChapter = 1;
        Win();
        // A reference, so that the wait below sees the video's share arrive.
        const int& collected = LevelDataController::Instance().collectedGold;
        if (ending.watchesVideo) {
            Tap("WatchVideo");
            ASSERT_TRUE(game.WaitFor([&] { return collected > 45; }));
        }
        const int earned = collected;
        // Read before Continue, while the win is still unpaid, so that it can be put back after
        // the payment.
        const std::string note = Preferences::Instance().GetString("unpaid_win");
        if (ending.returnsToMenu) {
            Tap("Continue");
            ASSERT_TRUE(game.Until("MainMenu"));
        }
        // The first start settles what the ending left open. The second one finds the old note
        // again although the win is paid, and must add neither gold nor a win.
        for (int start = 0; start < 2; ++start) {
            ending.isKilled ? game.Kill() : game.Quit();
            game.Launch();
            ASSERT_TRUE(game.TapWhenReady("Play"));
            ASSERT_TRUE(game.Until("MainMenu"));
            // The same level is won in every round, so its state climbs by one until it stays at
            // kMaxLevelState.
            EXPECT_EQ(Data().GetLevelState(1, 6), std::min(wins + 1, kMaxLevelState));
            EXPECT_EQ(Data().Gold(), gold + earned);
            // As a kill between the payment and the striking of the note would leave it.
            Preferences::Instance().SetString("unpaid_win", note);
            // Written out at once, because a kill may follow directly.
            Preferences::Instance().Save();
        }
    }
}

TEST_F(LevelPanelsTest, AFirstWinThatTheGameIsKilledOnNeedNotBePlayedAgain) {
    Play({.id = 1, .limit = 2});
    // Records the win and keeps its note without the win panel, which puts the kill at the
    // earliest moment the note exists.
    LevelDataController::Instance().RecordWin(*LevelDataController::Instance().currentLevel, 45);
    UnpaidWin::Keep();
    game.Kill();
    game.Launch();
    ASSERT_TRUE(game.TapWhenReady("Play"));
    ASSERT_TRUE(game.Until("MainMenu"));
    EXPECT_EQ(Data().GetLevelState(1, 1), 1);
}

TEST_F(LevelPanelsTest, ATakenPiggyBankIsRecordedBeforeItsShow) {
    WinLevelsUpTo(game, 7);
    Preferences::Instance().SetInt("piggy_max_value", 180);
    Preferences::Instance().SetInt("piggy_value", 170);
    const int rubies = Data().Ruby();
    Win();
    // The win may carry the bank past its maximum: 170 grows to about 194 with a maximum of 180.
    EXPECT_NEAR(Preferences::Instance().GetInt("piggy_value"), 194, 2);
    EXPECT_TRUE(game.CanTap("FullPiggyBank"));

    for (const char* control : {"FullPiggyBank", "BuyPiggyBank", "ConfirmPurchase"}) {
        ASSERT_TRUE(game.TapWhenReady(control));
    }
    // The kill comes as soon as the show exists, so whatever the checks below find must have been
    // stored before it began.
    ASSERT_TRUE(game.WaitFor([] { return Find<PiggyBreakShow>() != nullptr; }));
    game.Kill();
    game.Launch();
    WinLevelsUpTo(game, 0);
    // The payment is the maximum of 180, not the 194 or so that had gathered.
    EXPECT_EQ(Data().Ruby(), rubies + 180);
    EXPECT_TRUE(Data().RemoveAds());
    EXPECT_EQ(Preferences::Instance().GetInt("piggy_value"), 0);
    EXPECT_EQ(Preferences::Instance().GetInt("piggy_index"), 1);
    EXPECT_TRUE(Preferences::Instance().HasKey("piggy_time_buy"));
}

}  // namespace
}  // namespace zestora
