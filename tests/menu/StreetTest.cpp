/*
 * Plays the menu's street of restaurants through taps, drags, the back key and direct calls, and
 * checks which card ends up in the middle, which zone is stored and what a change of zone carries
 * along. A test stages the progress, in many cases writes zone_index after it, and then opens the
 * menu, where the street settles its zone and card. Results are read from the saved data, the
 * preferences and the text on screen. Chapters count from 1 but zones and cells from 0, so Island1
 * is zone 0 and Restaurant2 is its cell 1.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "level/loop/GameController.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/EventWindow.h"
#include "menu/street/RestaurantCollection.h"
#include "menu/zones/IslandPanelController.h"
#include "menu/zones/Zones.h"
#include "tests/menu/HubFixture.h"

namespace zestora {
namespace {

class StreetTest : public HubFixture {
protected:
    // Waits for the scene change to begin and then for it to end with no reward still running.
    // Without the first wait, the second could pass at once, before the tap had set the change
    // going.
    void Arrive() {
        game.WaitFor([] { return SceneController::Instance().IsChanging(); });
        game.WaitFor([] { return !SceneController::Instance().IsChanging() && !Menu().isRewarding; });
    }
};

// A stored -1 leaves the zone to the progress: chapter 4 then lands in zone 1, while a stored 0
// keeps it in zone 0. Other values out of range go to the nearest end, so -7 becomes 0 even at
// chapter 6, and 9 becomes 2. Opening the menu also writes the settled zone back to the
// preferences.
TEST_F(StreetTest, TheZoneAndTheMiddleCardFollowTheProgress) {
    constexpr int kAbsent = -1;
    const struct {
        int chapter, stored, zone, cell;
    } cases[] = {{1, kAbsent, 0, 0}, {3, kAbsent, 0, 2}, {4, 0, 0, 3}, {4, kAbsent, 1, 0},  {5, 0, 0, 4},
                 {6, -7, 0, 4},      {7, 1, 1, 2},       {9, 1, 1, 4}, {13, kAbsent, 2, 0}, {13, 9, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("restaurant {}, stored zone {}", c.chapter, c.stored));
        Staging::WinUpTo(game, c.chapter, 15);
        Prefs().SetInt("zone_index", c.stored);
        Staging::OpenMenu(game);
        EXPECT_EQ(Prefs().GetInt("zone_index"), c.zone);
        EXPECT_EQ(Menu().Street().SelectedIndex(), c.cell);
    }
}

TEST_F(StreetTest, ASideCardScrollsAndALockedOneLeadsBackToTheKeys) {
    OpenStreet();
    // A tap on a side card only brings it to the middle; the empty panel stack shows that nothing
    // opened.
    ASSERT_TRUE(game.Tap("Restaurant2"));
    game.Wait(1);
    EXPECT_EQ(Menu().Street().SelectedIndex(), 1);
    EXPECT_EQ(UIController::Instance().StackLenght(), 0);

    game.Drag({1300, 600}, {700, 600});
    game.Wait(1);
    EXPECT_EQ(Menu().Street().SelectedIndex(), 2);
    // The drag has made this the middle card, so the tap now acts on it, and a locked restaurant
    // answers with the keys held and needed.
    ASSERT_TRUE(game.Tap("Restaurant3"));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("You have 15/50 keys."));

    ASSERT_TRUE(game.Tap("FindKeys"));
    game.Wait(1);
    EXPECT_EQ(Data().currentChapter, 1);
    EXPECT_TRUE(Menu().Detail().IsOpen());
}

TEST_F(StreetTest, FindKeysOpensTheRestaurantWhoseBoxIsNext) {
    for (const auto& [chapter, level] : {std::pair{1, 20}, {6, 3}, {11, 3}}) {
        OpenStreet(chapter, level);
        Menu().OpenLastestRestaurant();
        EXPECT_EQ(Data().currentChapter, chapter);
    }
    game.Wait(1);
    // The progress still stands at 11-3 from the last pass, yet this call is expected to lead to
    // chapter 1 and not to 11.
    Menu().OnOpenMaxResInZone();
    EXPECT_EQ(Data().currentChapter, 1);
}

// The reward depends on the zone: chapter 2 pays 10 rubies and 15 minutes, chapter 8 pays 15 and
// 30, chapter 12 pays 20 and 45. Chapter 2 moves on to cell 2, Restaurant3, while 8 and 12 end on
// cell 4, past their zone's four restaurants.
TEST_F(StreetTest, CompletingARestaurantPaysByZoneAndMovesOn) {
    for (const auto& [chapter, rubies, minutes, cell] : {std::array{2, 10, 15, 2}, {8, 15, 30, 4}, {12, 20, 45, 4}}) {
        OpenStreet(chapter, 99);
        const int before = Data().Ruby();
        // Starting from zero makes the duration read below the reward alone.
        Data().SetUnlimitedEnergyDuration(0);
        Data().currentChapter = chapter;
        Menu().UnlockResAndCollectReward();
        ASSERT_TRUE(game.TapWhenReady("Claim"));
        EXPECT_TRUE(Data().HasRestaurantRewarded(chapter));
        EXPECT_EQ(Data().Ruby() - before, rubies);
        EXPECT_EQ(Data().UnlimitedEnergyDuration(), minutes * kSecondsPerMinute);
        EXPECT_EQ(Data().currentChapter, chapter + 1);
        EXPECT_EQ(Menu().Street().SelectedIndex(), cell);
    }
}

// The answer depends on the zone asked from as well as on the progress. At 8-35 there is no way on
// from zone 1, whose last restaurant is unfinished, but from zone 0, long completed, the same
// progress leads to zone 2. Finishing chapter 4 is not enough at 4-40; the way opens at 5-0.
TEST_F(StreetTest, TheWayOnNeedsTheKeysAndTheZonesLastRestaurant) {
    const struct {
        int chapter, level, zone;
        std::optional<int> next;
    } cases[] = {{4, 39, 0, {}}, {4, 40, 0, {}}, {5, 0, 0, 1}, {5, 0, 1, {}},
                 {8, 35, 1, {}}, {8, 35, 0, 2},  {9, 0, 1, 2}};
    for (const auto& c : cases) {
        Staging::WinUpTo(game, c.chapter, c.level);
        Prefs().SetInt("zone_index", c.zone);
        EXPECT_EQ(Zones::Next(), c.next) << c.chapter << "-" << c.level << " from zone " << c.zone;
    }
}

TEST_F(StreetTest, TheBalloonStartsANewGoldPassAndTheIslandsLeadBack) {
    OpenStreet(4, 15);
    Staging::WinUpTo(game, 5, 0);
    Data().SetLevelGoldPass(7);
    Staging::OpenMenu(game);
    ASSERT_TRUE(game.TapWhenReady("NextZone"));
    ASSERT_TRUE(game.TapWhenReady("Go"));
    Arrive();
    EXPECT_EQ(Zones::Current(), 1);
    EXPECT_TRUE(game.Shows("Welcome to"));
    EXPECT_EQ(Data().GoldPassZone(), 1);
    EXPECT_EQ(Data().LevelGoldPass(), 0);

    // The welcome belongs to the arrival, so opening the menu again in the same zone must not
    // repeat it.
    Staging::OpenMenu(game);
    EXPECT_FALSE(game.Shows("Welcome to"));
    ASSERT_TRUE(game.TapWhenReady("Islands"));
    ASSERT_TRUE(game.TapWhenReady("Island3"));
    // Island2 is zone 1, where the game already is, so choosing it starts no scene change.
    ASSERT_TRUE(game.TapWhenReady("Island2"));
    EXPECT_FALSE(SceneController::Instance().IsChanging());
    EXPECT_TRUE(game.Shows("0/140"));
    ASSERT_TRUE(game.TapWhenReady("Island1"));
    Arrive();
    EXPECT_EQ(Zones::Current(), 0);
}

TEST_F(StreetTest, TheGoldPassMovesOnWithThePlayerAndNotWithALookAtTheNextIsland) {
    const auto& pass = BattlePassDataController::Instance();
    for (const auto& [way, there] : {std::pair{"NextZone", "Go"}, {"Islands", "Island2"}}) {
        SCOPED_TRACE(way);
        Staging::WinUpTo(game, 5, 10);
        // The pass before this one ended in zone 1, so the zone and everything about the gold pass
        // are set afresh for the second way of travelling.
        Prefs().SetInt("zone_index", 0);
        Data().SetGoldPassZone(0);
        Data().SetLevelGoldPass(12);
        Data().SetTimeGoldPassInstall(static_cast<float>(UtcStamp() - kSecondsPerDay));
        Data().GetBattlePassData().ClaimedDatas = {{3, false, true}};
        Prefs().SetInt(GoldPassGate::kStarsKey, 2);
        Staging::OpenMenu(game);
        const float installed = Data().TimeGoldPassInstall();

        // Looking at the next island and closing the panel must leave the pass whole: its zone,
        // level, install time, stars and claimed gifts.
        Tap({"NextZone", "Close"});
        game.Wait(1);
        EXPECT_EQ(Data().GoldPassZone(), 0);
        EXPECT_EQ(Data().LevelGoldPass(), 12);
        EXPECT_EQ(Data().TimeGoldPassInstall(), installed);
        EXPECT_EQ(Prefs().GetInt(GoldPassGate::kStarsKey), 2);
        EXPECT_TRUE(pass.IsClaimedBPE(3, BPType::Free));
        EXPECT_EQ(Hud("GoldPassPosition"), "12/40");

        Tap({way, there});
        Arrive();
        EXPECT_EQ(Zones::Current(), 1);
        EXPECT_EQ(Data().GoldPassZone(), 1);
        EXPECT_EQ(Data().LevelGoldPass(), 0);
        EXPECT_EQ(Prefs().GetInt(GoldPassGate::kStarsKey), 0);
        // The old pass was installed a day ago and would have about nineteen days left, far
        // outside the tolerance of 100 seconds, so this passes only if the install time was
        // renewed.
        EXPECT_NEAR(GoldPassGate::SecondsLeft(), GoldPassGate::kLifeTime, 100) << "twenty days from the arrival";
        EXPECT_FALSE(pass.IsClaimedBPE(3, BPType::Free));
        EXPECT_EQ(Hud("GoldPassPosition"), "0/40");
    }
}

TEST_F(StreetTest, AnIslandTappedWhileARestaurantOpensLeavesNoRestaurantToShow) {
    OpenStreet(4, 15);
    Staging::WinUpTo(game, 5, 0);
    Prefs().SetInt("zone_index", 1);
    Staging::OpenMenu(game);
    ASSERT_TRUE(game.TapWhenReady("Restaurant5"));
    ASSERT_TRUE(game.WaitFor([] { return UIController::Instance().StackLenght() == 1; }));
    // Plain taps follow as soon as the panel is on the stack, without a pause, so that the island
    // is chosen while the restaurant is still opening.
    ASSERT_TRUE(game.Tap("Islands"));
    ASSERT_TRUE(game.Tap("Island1"));
    Arrive();
    EXPECT_EQ(Zones::Current(), 0);
    EXPECT_FALSE(Find<DetailPanelController>()->IsOpen());

    // The restaurant opens beneath the islands, and is left behind.
    Prefs().SetInt("zone_index", 1);
    Staging::OpenMenu(game);
    ASSERT_TRUE(game.TapWhenReady("Restaurant5"));
    ASSERT_TRUE(game.Tap("Islands"));
    game.Wait(1);
    ASSERT_TRUE(Find<DetailPanelController>()->IsOpen());
    ASSERT_TRUE(game.Tap("Island1"));
    // Checked before the arrival: the tap itself closes the restaurant, not the change of scene
    // that follows.
    EXPECT_FALSE(Find<DetailPanelController>()->IsOpen());
    Arrive();
    EXPECT_EQ(Zones::Current(), 0);
}

TEST_F(StreetTest, AnOpenRestaurantTurnsToTheOneAskedForAndPlaysIt) {
    OpenStreet(2, 5);
    Menu().OpenLastestRestaurant();
    ASSERT_TRUE(game.TapWhenReady("Level2"));
    game.Wait(1);
    // The panel is still open on chapter 2 with a level chosen. Turning it to chapter 1 must
    // replace both, or Play would start a level of the wrong restaurant, which the last check
    // would show.
    Menu().OnSelectRestaurant(1);
    EXPECT_EQ(Data().currentChapter, 1);
    ASSERT_TRUE(game.TapWhenReady("Level4"));
    ASSERT_TRUE(game.TapWhenReady("Play"));
    ASSERT_TRUE(game.WaitFor([] { return Find<GameController>() != nullptr; }));
    EXPECT_EQ(LevelDataController::Instance().currentLevel->chapter, 1);
}

TEST_F(StreetTest, TheIslandScreenAsksForMoreKeys) {
    // The threshold lies between these two: 7-9 leaves the player in zone 0 and 7-10 lets them
    // into zone 1. The back key leads to the main menu either way.
    for (const auto& [level, zone] : {std::pair{9, 0}, {10, 1}}) {
        OpenStreet(7, level);
        Prefs().SetInt("zone_index", 0);
        SceneController::Instance().LoadScene(kIslandPickerScene, false);
        ASSERT_TRUE(game.TapWhenReady("Island2"));
        ASSERT_TRUE(game.TapWhenReady("Island2"));
        game.Wait(0.5);
        EXPECT_EQ(Zones::Current(), zone);
        game.Back();
        EXPECT_TRUE(game.Until(kMainMenuScene));
    }
}

TEST_F(StreetTest, AnEventsBannerCountsDownToItsOpeningAndThenToItsEnd) {
    OpenStreet();
    EXPECT_EQ(Hud("BannerSlots"), "");

    // This stops about five and a half hours before the opening, hence the 05. The six hours
    // skipped further down end half an hour after it, with about 71.5 hours of the event left,
    // hence the 71.
    game.Skip(3 * kSecondsPerDay - 5.5 * kSecondsPerHour);
    Staging::OpenMenu(game);
    EXPECT_THAT(Hud("BannerSlots"), testing::StartsWith("BBQ 05:"));
    EXPECT_FALSE(game.CanTap("Event51"));

    game.Skip(6 * kSecondsPerHour);
    // The menu is not opened again here, so the banner has to turn from one countdown to the other
    // by itself.
    game.Wait(1.1);
    EXPECT_THAT(Hud("BannerSlots"), testing::StartsWith("BBQ 71:"));
    EXPECT_TRUE(game.CanTap("Event51"));
}

TEST_F(StreetTest, TheBackKeyClosesAPanelAndOtherwiseAsksToQuit) {
    OpenStreet();
    auto& ui = UIController::Instance();
    ASSERT_TRUE(game.TapWhenReady("SideMenu"));
    game.Wait(0.5);
    ASSERT_TRUE(game.Tap("Settings"));
    game.Wait(0.5);
    ASSERT_EQ(ui.StackLenght(), 1);
    game.Back();
    game.Wait(0.5);
    EXPECT_EQ(ui.StackLenght(), 0);
    // With the stack empty, the same key opens a panel instead of closing one, so the count goes
    // from 0 to 1.
    game.Back();
    EXPECT_EQ(ui.StackLenght(), 1);
}

}  // namespace
}  // namespace zestora
