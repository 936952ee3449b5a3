/*
 * Checks what a won level pays in gold, rubies, experience and stars, and that it is paid once.
 * Most tests record a win, load the menu and compare the data with values taken before. Some stop
 * right after the menu appears and kill the game there, to show that the payment does not depend
 * on the animations or panels that follow.
 */
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "menu/hub/LevelUpPanelController.h"
#include "tests/menu/HubFixture.h"

namespace zestora {
namespace {

class LevelWinTest : public HubFixture {
protected:
    // Stops as soon as the menu is there, before anything has flown.
    void ArriveFromWin(int chapter, int level, int gold) {
        auto& levels = LevelDataController::Instance();
        levels.RecordWin(*levels.GetLevelData(chapter, level), gold);
        Data().currentChapter = chapter;
        // The handle to the old menu has to be taken before the load. Waiting for it to become
        // empty keeps the search from finding the outgoing menu and ending too early.
        const Handle<MainMenuController> old = Find<MainMenuController>();
        SceneController::Instance().LoadScene(kMainMenuScene, true);
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(game.WaitFor([&] { return !old && Find<MainMenuController>(); }));
        game.Frames(2);
    }
};

TEST_F(LevelWinTest, EachWinPaysItsOwnColumnAndOnlyTheFirstThreePayRubies) {
    Staging::WinUpTo(game, 2, 0);
    // The experience follows the level table's 50, 30, 20. The fourth win stays at state 3 and
    // earns the third column's 20 again, but no rubies.
    const struct { int state, rubies, experience; } wins[] = {{1, 1, 50}, {2, 2, 30}, {3, 3, 20}, {3, 0, 20}};
    for (const auto& expected : wins) {
        // A copy, so the differences below are those of a single win.
        const GameData before = Data().GetGameData();
        Staging::ReturnFromWin(game, 2, 1, 70);
        EXPECT_EQ(Data().GetLevelState(2, 1), expected.state);
        EXPECT_EQ(Data().Gold() - before.gold, 70);
        EXPECT_EQ(Data().Ruby() - before.ruby, expected.rubies);
        EXPECT_EQ(Data().Experience() - before.xp, expected.experience);
    }
}

TEST_F(LevelWinTest, AWinCountsOnceThoughTheMenuIsReloadedOrTheGameKilled) {
    OpenStreet(2, 0);
    const int gold = Data().Gold();
    ArriveFromWin(2, 1, 70);
    // Two more loads of the menu must not count the same win again.
    Staging::OpenMenu(game);
    Staging::OpenMenu(game);
    EXPECT_EQ(Data().GetLevelState(2, 1), 1);
    EXPECT_EQ(Data().Gold(), gold + 70);

    ArriveFromWin(2, 2, 30);
    game.Kill();
    game.Launch();
    Staging::OpenMenu(game);
    EXPECT_EQ(Data().GetLevelState(2, 2), 1);
    // Both wins together: 70 + 30.
    EXPECT_EQ(Data().Gold(), gold + 100);
}

TEST_F(LevelWinTest, TheTopBarWaitsForWhatFliesAndEndsExact) {
    // Set before the menu opens, so that the bar starts from round, known amounts.
    Data().SetGold(100);
    Data().SetRuby(10);
    OpenStreet(2, 0);
    ArriveFromWin(2, 1, 73);
    EXPECT_EQ(Hud("Gold"), "100");
    EXPECT_THAT(Hud("PlayerLevel"), testing::StartsWith("0/"));

    game.Wait(1.2);
    EXPECT_EQ(Hud("Gold"), "100");
    // The bar is told of 25 rubies while the win's own ruby is still due, so two increases
    // overlap.
    Menu().IncreaseGem({}, 25);
    Data().SetRuby(Data().Ruby() + 25);
    game.Wait(0.3);
    EXPECT_EQ(Hud("Rubies"), "10");

    game.Wait(2);
    EXPECT_EQ(Hud("Gold"), "173");
    // 10 to start with, 1 for the first win and 25 added by hand; the gold is 100 + 73.
    EXPECT_EQ(Hud("Rubies"), "36");
    EXPECT_THAT(Hud("PlayerLevel"), testing::StartsWith("50/"));
}

TEST_F(LevelWinTest, OnlyAWinOfTheZoneOnShowGivesAStarAndOnlyWhileThePassIsOpen) {
    // The sum of both counters finds a star whether it is still stored in the preferences or
    // already counted in the pass.
    const auto stars = [] { return Prefs().GetInt(GoldPassGate::kStarsKey) + Data().LevelGoldPass(); };
    OpenStreet(1, 4);
    Staging::ReturnFromWin(game, 1, 2);
    EXPECT_EQ(stars(), 0);

    OpenStreet(5, 0);
    // The zone on show is changed by hand after the street has opened, so the win in restaurant 5
    // is outside it.
    Prefs().SetInt("zone_index", 0);
    Staging::ReturnFromWin(game, 5, 1);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(Hud("Gold"), std::to_string(Data().Gold()));
    ArriveFromWin(2, 1, 70);
    game.Kill();
    game.Launch();
    Staging::OpenMenu(game);
    EXPECT_EQ(stars(), 1);

    // Twenty days and a little more take the game past the end of the pass, so the star count
    // stays at 1.
    game.Skip(20 * kSecondsPerDay + 100);
    Staging::ReturnFromWin(game, 2, 2);
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(GoldPassGate::Message().Str(), "Gold Pass Time Out!");
}

TEST_F(LevelWinTest, ALevelUpPaysThreeRubiesOnceClaimedOrNot) {
    Staging::WinUpTo(game, 2, 0);
    Data().SetExperience(340);
    Staging::ReturnFromWin(game, 2, 1);
    auto* panel = Find<LevelUpPanelController>();
    ASSERT_NE(panel, nullptr);
    // Read after the win has paid its own ruby, so the difference is that of the level-up.
    const int rubies = Data().Ruby();
    ASSERT_TRUE(game.TapWhenReady("Claim"));
    // A second claim past the button, which must pay nothing more.
    panel->OnClickClaim();
    Staging::OpenMenu(game);
    EXPECT_EQ(Data().Ruby(), rubies + 3);

    // Killed before the panel opens. The win itself pays one ruby.
    Data().SetExperience(Data().Experience() + Data().GetLevelUpExperience() - Data().GetRemainExperience() - 1);
    ArriveFromWin(2, 2, 70);
    ASSERT_EQ(Find<LevelUpPanelController>(), nullptr);
    game.Kill();
    game.Launch();
    Staging::OpenMenu(game);
    // Three for the claimed level-up, one for this win and three for the level-up whose panel was
    // never reached.
    EXPECT_EQ(Data().Ruby(), rubies + 3 + 1 + 3);

    // The top level has no next one, so its wins pay only their own rubies.
    Data().SetExperience(1'000'000);
    ASSERT_EQ(Data().Level(), kMaxPlayerLevel);
    const int topRubies = Data().Ruby();
    ArriveFromWin(2, 3, 70);
    game.Kill();
    game.Launch();
    Staging::OpenMenu(game);
    EXPECT_EQ(Data().Level(), kMaxPlayerLevel);
    // The ruby of the third level's first win, with no three on top.
    EXPECT_EQ(Data().Ruby(), topRubies + 1);
}

}  // namespace
}  // namespace zestora
