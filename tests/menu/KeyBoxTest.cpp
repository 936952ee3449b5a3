/*
 * Checks the key box on the level map, from the flight of a won key through the filling and
 * opening of the box to its reward. A test sets up a win, reopens the restaurant, waits for the
 * key to land and then presses the box. Kills, stray taps and replays are put between these steps
 * to show that a reward is paid once and a full box is not lost.
 */
#include "engine/scene/Find.h"
#include "engine/text/Text.h"
#include "menu/boxes/KeyChest.h"
#include "menu/boxes/KeyPanelController.h"
#include "store/offers/ChallengePackController.h"
#include "tests/menu/DetailFixture.h"

namespace zestora {
namespace {

using testing::ElementsAre;

class KeyBoxTest : public DetailFixture {
protected:
    // The map opens on that win, with the key still on its way.
    void ComeBackFrom(int level) {
        // The level before is the last one won, so that this win is a first win. The messages are
        // cleared last, which leaves those of the setup out of a test's expectations.
        OpenCafe(level - 1);
        JustWin(level);
        ReopenCafe();
        messages.clear();
    }

    // Whether or not the box is scrolled into view.
    static std::string KeyCount() { return FindAll<KeyChest>().at(0)->GetNode().GetInChildren<Text>()->Shown(); }

    void KillAndComeBack() {
        game.Kill();
        game.Launch();
        Staging::OpenMenu(game);
        ReopenCafe();
    }

    // The passed level is emptied once its key has landed, so an empty value is the signal that
    // the count is up to date.
    void WaitForTheKey() {
        EXPECT_TRUE(game.WaitFor([] { return !Levels().lastestPassedLevel; }));
    }
};

TEST_F(KeyBoxTest, TheKeyFliesInAndABoxThatIsNotFullLeadsToTheNextOne) {
    ComeBackFrom(4);
    EXPECT_EQ(KeyCount(), "3/5");
    // With no wait after the press, the key is still in flight, and the box must not open its
    // panel.
    Press("KeyBox", 0);
    EXPECT_EQ(Find<KeyPanelController>(), nullptr);

    WaitForTheKey();
    EXPECT_EQ(KeyCount(), "4/5");
    EXPECT_THAT(messages, ElementsAre("333 1 5"));
    EXPECT_TRUE(walkthroughs.empty());

    // Level 1 is selected first, so that ending on level 5 can come only from Continue.
    Press("Level1");
    Press("KeyBox");
    Press("Continue");
    EXPECT_EQ(SelectedLevel(), 5);
}

TEST_F(KeyBoxTest, AFullBoxOpensTheNextRangeAndPaysOnceWhateverElseIsPressed) {
    ComeBackFrom(5);
    WaitForTheKey();
    EXPECT_THAT(walkthroughs, ElementsAre("key box"));
    const int rubies = Data().Ruby();

    Press("KeyBox", 0.1);
    // These taps fall while the box is opening, and the reward below must still be ten rubies, not
    // twenty.
    for (const char* stray : {"KeyBox", "Play", "IngredientsTab", "Close"}) game.Tap(stray);
    game.Wait(0.9);
    game.Tap("Play");
    Press("OpenChallengeBox");
    game.Tap("OpenChallengeBox");
    // Opening the box moves the map to the range that ends at 10, where the five keys count on.
    EXPECT_EQ(KeyCount(), "5/10");
    EXPECT_EQ(SelectedLevel(), 6);

    Press("Claim", 2);
    EXPECT_EQ(Data().Ruby(), rubies + 10);
    EXPECT_NEAR(Data().UnlimitedEnergyDuration(), 15 * 60, 5);
    EXPECT_TRUE(Data().GetGameData().unclaimedRewards.empty());
    EXPECT_FALSE(Menu().Detail().IsOpen());
    EXPECT_NE(Find<ChallengePackPanelController>(), nullptr);

    ComeBackFrom(10);
    WaitForTheKey();
    EXPECT_EQ(KeyCount(), "10/10");
    // Still one entry after a second full box, so the walkthrough does not repeat.
    EXPECT_THAT(walkthroughs, ElementsAre("key box"));
}

TEST_F(KeyBoxTest, AFullBoxWaitsThroughOtherTabsReplaysAndAKill) {
    OpenCafe(4);
    Staging::ReturnFromWin(game, 1, 5);
    ReopenCafe();
    WaitForTheKey();
    Press("IngredientsTab");
    Press("LevelsTab");
    EXPECT_EQ(KeyCount(), "5/5");

    // A replay of level 2 and a kill come after the unopened box; a count of 5/10 here would mean
    // that it had been skipped.
    Staging::ReturnFromWin(game, 1, 2);
    KillAndComeBack();
    EXPECT_EQ(KeyCount(), "5/5");
}

TEST_F(KeyBoxTest, AnOpenedBoxIsPaidOnceThoughTheGameIsKilledBeforeItsRewardShows) {
    for (const auto& [level, nextBox] : {std::pair{5, 1}, {20, 2}}) {
        SCOPED_TRACE(level);
        ComeBackFrom(level);
        WaitForTheKey();
        const int rubies = Data().Ruby();
        Press("KeyBox", 0.9);
        // The first run shows that the reward survives the kill, the second that another launch
        // does not pay it again.
        for (int run = 0; run < 2; ++run) {
            KillAndComeBack();
            EXPECT_EQ(Data().Ruby(), rubies + 10);
            EXPECT_EQ(Data().KeyBoxChapter(), nextBox);
            EXPECT_TRUE(std::ranges::none_of(FindAll<KeyChest>(), &KeyChest::IsFull));
        }
    }
}

TEST_F(KeyBoxTest, AReplayedLevelFliesNoKey) {
    OpenCafe(5);
    JustWin(2);
    ReopenCafe();
    EXPECT_FALSE(Levels().lastestPassedLevel);
    EXPECT_EQ(KeyCount(), "5/10");
}

TEST_F(KeyBoxTest, TheLastBoxCompletesTheRestaurant) {
    ComeBackFrom(20);
    WaitForTheKey();
    // The last box leads to its reward without the button that opens the others.
    Press("KeyBox", 3);
    EXPECT_FALSE(game.CanTap("OpenChallengeBox"));
    Press("Claim");
    EXPECT_TRUE(Data().HasRestaurantRewarded(1));
    EXPECT_EQ(Data().KeyBoxChapter(), 2);
    EXPECT_TRUE(Data().GetGameData().unclaimedRewards.empty());

    ReopenCafe();
    EXPECT_EQ(Scenes::ActiveRoot().FindChild("KeyBox"), nullptr);
}

}  // namespace
}  // namespace zestora
