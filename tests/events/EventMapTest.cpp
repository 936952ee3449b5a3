// An event's map, its pop-ups and the panels that close its levels.
#include "engine/scene/Find.h"
#include "events/map/EventLevelMap.h"
#include "events/popups/EventMessagePanel.h"
#include "events/results/EventLosePanel.h"
#include "menu/energy/EnergyPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/Staging.h"
#include "tests/events/EventTest.h"

namespace zestora {
namespace {

struct EventMapTest : EventTest {
    // Asks for buttons from level 1 up until one is absent, so it counts an unbroken run. The map
    // has to be open, as the result of Find is used unchecked.
    static int LevelsShown() {
        int count = 0;
        while (Find<EventLevelMap>()->GetLevelBtn(count + 1)) ++count;
        return count;
    }

    // A letter for each of the result panel's five levels: passed, next or locked.
    static std::string Strip(int firstLevel) {
        std::string strip;
        for (int level = firstLevel; level < firstLevel + 5; ++level) {
            const Node* stop = Scenes::ActiveRoot().FindChild("Stop" + std::to_string(level));
            // A stop that is not there gives '?', which matches no expected strip. After a win at
            // level 7, levels 6 to 10 read "ppnll": two passed, 8 next, two locked.
            strip += !stop ? '?' : stop->FindChild("Tick") ? 'p' : stop->FindChild("Lock") ? 'l' : 'n';
        }
        return strip;
    }
};

TEST_F(EventMapTest, OnlyTheNextLevelCanBePlayedAndTheBoxShowsWhatItHolds) {
    // With twelve levels won, 13 is the next one and the map shows three fives. Pressing 14 must
    // leave the selection alone.
    Staging::EnterEventMap(game, kItalyChapter, 12);
    EXPECT_EQ(LevelsShown(), 15);
    EXPECT_EQ(SelectedLevel(), 13);
    Press("Level14");
    EXPECT_EQ(SelectedLevel(), 13);

    EXPECT_TRUE(game.Shows("12/15"));
    Press("KeyBox");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"50", "120 mins", "14", "62h 0m"}));
    // Opening the event while its map is already up must not stack a second map on it.
    Press("PlayEvent", 2);
    EXPECT_EQ(FindAll<EventLevelMap>().size(), 1u);

    // A level that is already passed can be looked at but not played again.
    Press("Level12");
    EXPECT_FALSE(game.CanTap("Play"));
    game.Back();
    game.Wait(0.5);
    EXPECT_EQ(Find<EventLevelMap>(), nullptr);
}

TEST_F(EventMapTest, AFullBoxPaysOnceAndOpensTheNextFiveLevels) {
    Staging::EnterEventMap(game, kBbqChapter, 5);
    EXPECT_EQ(LevelsShown(), 5);
    const int secondChances = Data().GetItemQuantity(ItemType::Second_Chance);

    Press("KeyBox", 0.2);
    // A second tap on the box and a Back, both before the claim, must neither lose the reward nor
    // double it. The count further down has to grow by exactly 3.
    game.Tap("KeyBox");
    game.Back();
    Press("Claim", 2);
    EXPECT_FALSE(game.CanTap("Claim"));
    EXPECT_EQ(LevelsShown(), 10);
    EXPECT_EQ(SelectedLevel(), 6);

    // The restart makes the following checks read what was saved, not what was still in memory.
    ComeBackAfter(0);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), secondChances + 3);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    Staging::OpenEventMap(game, kBbqChapter);
    EXPECT_EQ(LevelsShown(), 10);
}

TEST_F(EventMapTest, TheBannerStaysUntilTheLastBoxIsOpenedAndAKillCostsNothingOfIt) {
    Staging::EnterEventMap(game, kBbqChapter, 10);
    const int rubies = Data().Ruby();
    // The box is opened but not claimed before the kill. The 50 rubies are there afterwards, so
    // the reward is saved on opening.
    Press("KeyBox", 2);
    EXPECT_FALSE(Scenes::ActiveRoot().FindChild("Event51")->IsActive());

    game.Kill();
    game.Launch();
    Staging::OpenSettledMenu(game);
    EXPECT_EQ(Data().Ruby(), rubies + 50);
    EXPECT_FALSE(game.CanTap("Event51"));
}

TEST_F(EventMapTest, ThePizzasHintSaysHowToBakeIt) {
    Staging::EnterEventWindow(game, kItalyChapter);
    Staging::AllowHints(game);
    Staging::OpenEventMap(game, kItalyChapter);
    ASSERT_TRUE(Staging::StartSelectedLevel(game));
    EXPECT_TRUE(Staging::TapHintsUntil(game, "tut_bake_dish"));
}

TEST_F(EventMapTest, AWinIsSavedAtOnceAndShownAmongItsFive) {
    Staging::EnterEventMap(game, kBbqChapter, 6);
    ASSERT_TRUE(Staging::StartSelectedLevel(game));
    // The first two numbers are the event's chapter, 51, and the level, 7, which follows the six
    // already won.
    EXPECT_EQ(Prefs().GetString("level_played"), "51_7_0");
    ASSERT_TRUE(Autoplay(game).isWon);
    EXPECT_EQ(Strip(6), "ppnll");

    // Killed while the result is still on screen, so the win has to be in the save without a press
    // on Continue.
    game.Kill();
    game.Launch();
    Staging::OpenSettledMenu(game);
    EXPECT_EQ(Events().GetNextLevel(kBbqChapter), 8);
}

TEST_F(EventMapTest, EveryTryCostsOneEnergyOfTheMainSave) {
    Staging::EnterEventMap(game, kItalyChapter, 2);
    // Two energies pay for two tries: the start takes the first and Replay the second, so the
    // third try opens the energy panel instead of a level.
    Data().SetEnergy(2);
    Data().SetEnergyTimeStamp(UtcStamp());
    ASSERT_TRUE(Staging::StartSelectedLevel(game));
    EXPECT_EQ(Data().Energy(), 1);
    ASSERT_FALSE(Autoplay(game, {.isIdle = true}).isWon);
    // A loss passes nothing, so level 3 is still the next one.
    EXPECT_EQ(Strip(1), "ppnll");

    Press("Replay", 0);
    // The lose panel has to be gone before the energy is read and the bot plays on, or the old
    // result would be taken for the new try.
    ASSERT_TRUE(game.WaitFor([] { return !Find<EventLosePanel>(); }));
    EXPECT_EQ(Data().Energy(), 0);
    Autoplay(game, {.isIdle = true});
    Press("Replay");
    EXPECT_NE(Find<EnergyPanelController>(), nullptr);
    // The first Back closes the energy panel, and the second leaves the results for the main menu.
    game.Back();
    game.Wait(0.5);
    game.Back();

    ASSERT_TRUE(game.Until(kMainMenuScene));
    game.Wait(2);
    EXPECT_EQ(SelectedLevel(), 3);
    Press("Play", 2);
    EXPECT_NE(Find<EnergyPanelController>(), nullptr);
    EXPECT_EQ(game.Scene(), kMainMenuScene);
}

TEST_F(EventMapTest, AnInstallFromBeforeTheEventsIsIntroducedToThem) {
    Staging::OpenSettledMenu(game);
    // Without this key the save looks like one made before there were events.
    Prefs().DeleteKey("event_time_stamp");
    game.Restart(4 * kSecondsPerDay);
    Staging::OpenMenu(game);

    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"BBQ", "60 mins", "3"}));
    Press("PlayEvent", 1);
    EXPECT_TRUE(game.Shows("0/5"));
    EXPECT_EQ(Events().currentChapter, kBbqChapter);
}

TEST_F(EventMapTest, TheCountdownPopUpGoesWhenTheEventStarts) {
    Staging::OpenSettledMenu(game);
    // 3725.9 seconds are 1 h 2 min 5 s and a fraction. Half a second later 3725.4 are left, which
    // still reads 01:02:05. The skip leaves about 0.4, and the last wait carries it past the
    // start.
    SpawnPanel<EventMessagePanel>(kItalyChapter, UtcStamp() + 3725.9);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Mini Italian will start in: \n01:02:05"));
    game.Skip(3725);
    game.Wait(0.5);
    EXPECT_EQ(Find<EventMessagePanel>(), nullptr);
}

}  // namespace
}  // namespace zestora
