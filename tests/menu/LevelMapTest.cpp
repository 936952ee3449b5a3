/*
 * Checks the level map: which range and level it shows for a given progress, how it scrolls, and
 * what selecting a level or pressing Play does. The planning test writes level states straight
 * into the data and compares the resulting plan, while the others work through the opened
 * restaurant. Those that need a scene change put empty scenes in place of the real ones, so they
 * learn where Play leads without running a level.
 */
#include <set>

#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "menu/energy/EnergyPanelController.h"
#include "menu/levels/LevelRange.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/levels/TutorialLevels.h"
#include "tests/menu/DetailFixture.h"

namespace zestora {
namespace {

using testing::ElementsAre;

class LevelMapTest : public DetailFixture {
protected:
    // Presses Play, with an empty scene in place of each of those that it could load.
    std::string SceneAfterPlay() {
        // Registering has to come before the press, since Play may start loading at once. When
        // Play is refused, the scene does not change and the menu's name is returned.
        for (const TutorialLevel& tutorial : TutorialLevels()) Scenes::Register(tutorial.scene, [](Node&) {});
        Scenes::Register("Restaurant1", [](Node&) {});
        Press("Play", 1);
        game.WaitFor([] { return !SceneController::Instance().IsChanging(); });
        return game.Scene();
    }
};

// The first restaurant's ranges end at 5, 10, 15 and 20, and levels 11 and 17 give their keys at the second win.
TEST_F(LevelMapTest, TheRangeAndTheFocusFollowTheProgress) {
    // Levels count from 1, so 0 is free to mean that no level was just won or that the map has
    // nowhere to scroll.
    constexpr int kNone = 0;
    const struct {
        const char* story;
        std::string wins;  // one digit a level
        int justWon;
        int end, keys, focus, scrollTo, frontier;
    } cases[] = {
        {"a new player", "", kNone, 5, 0, 1, kNone, 1},
        {"inside a range", "111", 3, 5, 3, 4, 3, 4},
        {"the last key just won", "11111", 5, 5, 5, 5, 5, 6},
        {"a full range whose box is open", "11111", kNone, 10, 5, 6, kNone, 6},
        {"a replay that gave no key", "12111", 2, 10, 5, 6, 2, 6},
        {"a key left behind", "1111111111111", kNone, 15, 12, 14, kNone, 14},
        {"only that key missing", "111111111111111", 15, 15, 14, 11, 15, 16},
        {"that key won last", "111111111121111", 11, 15, 15, 15, 15, 16},
        {"every key", "11111111112111112111", kNone, 20, 20, 1, 20, 21},
        {"a second pass", "22211111112111112111", 3, 20, 20, 4, 20, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The zeros pad short stories, so that the loop can read twenty digits: "111" gives levels
        // 1 to 3 one win and the rest none.
        const std::string wins = c.wins + std::string(20, '0');
        for (int level = 1; level <= 20; ++level) Data().SetLevelState(1, level, wins[level - 1] - '0');
        // The last win is cleared before the box is noted as opened, so nothing carries over from
        // the case before. A win is then noted on top, which can leave its box full and unopened:
        // five wins stay at range end 5 when level 5 was just won, and move on to 10 otherwise.
        Levels().lastestPassedLevel.reset();
        NoteOpenedKeyBox(1);
        if (c.justWon != kNone) {
            Levels().lastestPassedLevel = *Levels().GetLevelData(1, c.justWon);
            NoteFilledKeyBox(*Levels().lastestPassedLevel);
        }

        const LevelMapPlan plan = PlanLevelMap(1);
        EXPECT_EQ(plan.range.end, c.end);
        EXPECT_EQ(plan.range.keys, c.keys);
        EXPECT_EQ(plan.focusLevel, c.focus);
        EXPECT_EQ(plan.scrollToLevel.value_or(kNone), c.scrollTo);
        EXPECT_EQ(FrontierLevel(Data(), 1), c.frontier);
        EXPECT_TRUE(plan.hasKeyBox);
    }
    // A rewarded restaurant has no box left to fill, whatever its level states are.
    Data().SetRestaurantRewarded(1);
    EXPECT_FALSE(PlanLevelMap(1).hasKeyBox);
}

// Centred rows lie 227 apart: 241, 468, 695. The limit depends on the number of rows, so level 10
// stops at 241 with four rows but reaches 468 with six.
TEST(LevelScroll, ARowIsCentredExceptAtTheEnds) {
    const struct {
        int level, rows, offset;
    } cases[] = {{5, 2, 0},   {6, 4, 0},    {7, 4, 241},  {10, 4, 241},
                 {7, 6, 241}, {10, 6, 468}, {13, 6, 695}, {18, 6, 695}};
    for (const auto& c : cases) EXPECT_EQ(GetContentScrollPos(c.level, c.rows), c.offset) << c.level << '/' << c.rows;
}

TEST_F(LevelMapTest, SelectingAnnouncesTheLevelAndDropsBoostersButALockedLevelIsIgnored) {
    Data().AddItem(ItemType::Double_Coin, 1);
    OpenCafe(6);
    Press("DoubleCoin");
    // Level 7 is the furthest one open after six wins, so the press on 9 must change neither the
    // selection nor the chosen booster.
    Press("Level9");
    EXPECT_EQ(SelectedLevel(), 7);
    EXPECT_THAT(Levels().items, ElementsAre(ItemType::Double_Coin));

    Press("Level6");
    EXPECT_TRUE(game.Shows("Level 6"));
    EXPECT_TRUE(Levels().items.empty());
    EXPECT_THAT(messages, ElementsAre("201 1 7", "201 1 6"));
}

TEST_F(LevelMapTest, TheSecondJobKeepsLevelElevenSelectedAndIsTaughtOnce) {
    OpenCafe(10);
    // The first win of level 11 gives no key, so the map stays on it for the second job instead of
    // moving to 12.
    JustWin(11);
    ReopenCafe();
    EXPECT_EQ(SelectedLevel(), 11);
    Menu().Detail().Level6_2Tutorial();
    Menu().Detail().Level6_2Tutorial();
    EXPECT_THAT(walkthroughs, ElementsAre("second job"));
}

TEST_F(LevelMapTest, PlayIsPaidOnceAndHoldsTheMapStill) {
    Data().AddItem(ItemType::Double_Coin, 2);
    OpenCafe(6);
    Press("DoubleCoin");
    Press("Play", 0.1);
    // The taps must land on something, hence the check, and yet have no effect while the map is
    // busy.
    for (const char* stray : {"Play", "Level6", "MachinesTab", "Close"}) EXPECT_TRUE(game.Tap(stray)) << stray;
    game.Back();
    auto& map = *Find<LevelSelectorController>();
    game.WaitFor([&] { return !map.IsBusy(); });
    // Called directly, since a tap might be stopped before it reaches the handler. The handler
    // itself must refuse a second payment.
    map.OnClickPlay();

    ASSERT_TRUE(game.Until("Restaurant1"));
    EXPECT_EQ(SelectedLevel(), 7);
    // The kill and the reload make the values below come from the save: one energy and one of the
    // two boosters are gone.
    game.Kill();
    game.Launch();
    Staging::LoadSave(game);
    EXPECT_EQ(Data().Energy(), 4);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 1);
}

TEST_F(LevelMapTest, WithoutEnergyNothingIsUsedUpAndUnlimitedEnergySpendsNone) {
    Data().AddItem(ItemType::Double_Coin, 1);
    OpenCafe(7);
    Data().SetEnergy(0);
    // The stamp is set to now, so that no time has passed since the energy ran out.
    Data().SetEnergyTimeStamp(UtcStamp());
    Press("DoubleCoin");
    EXPECT_EQ(SceneAfterPlay(), kMainMenuScene);
    EXPECT_NE(Find<EnergyPanelController>(), nullptr);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 1);

    // Closes the energy panel, which would otherwise lie over the Play button.
    game.Back();
    Data().AddUnlimitedEnergy(15);
    EXPECT_EQ(SceneAfterPlay(), "Restaurant1_2");
    EXPECT_EQ(Data().Energy(), 0);
}

TEST_F(LevelMapTest, ATutorialSceneIsPlayedOnceAndBringsItsPuddings) {
    const int puddings = Data().GetItemQuantity(ItemType::Pudding);
    OpenCafe(12);
    EXPECT_EQ(SceneAfterPlay(), "Restaurant1_4");
    OpenCafe(12);
    EXPECT_EQ(SceneAfterPlay(), "Restaurant1");
    // Measured after both plays, so three puddings in total show that the second play brought
    // none.
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 3);

    std::set<int> ids;
    // Inserting reports false for an id already in the set, so two tutorials that share an id fail
    // here.
    for (const TutorialLevel& tutorial : TutorialLevels()) EXPECT_TRUE(ids.insert(tutorial.tutorialId).second);
}

TEST_F(LevelMapTest, AMasteredLevelLeadsToTheNextKeyOrToTheExtraJob) {
    Data().SetLevelState(1, 3, kMaxLevelState);
    OpenCafe(3);
    Press("Level3");
    EXPECT_FALSE(game.CanTap("Play"));
    // The button cannot be tapped, so the handler is called directly; the energy of 5 below shows
    // that nothing was spent.
    Find<LevelSelectorController>()->OnClickPlay();
    Press("FindExtraJob", 1);
    EXPECT_EQ(SelectedLevel(), 4);
    EXPECT_EQ(Data().Energy(), 5);

    const int extraJob = Data().GetExtraJobData().GetExtraJobId(1);
    // The extra job's level is mastered just like 16, and still Play can be tapped on it at the
    // end.
    for (const int level : {extraJob, 16}) Data().SetLevelState(1, level, kMaxLevelState);
    OpenCafe(16);
    Press("Level16");
    Press("FindExtraJob", 1);
    EXPECT_EQ(SelectedLevel(), extraJob);
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(LevelMapTest, TheTestersButtonIsHiddenFromPlayersAndCountsAWinOfTheSelectedLevel) {
    OpenCafe(3);
    EXPECT_FALSE(game.CanTap("CheatKey"));
    // Players cannot reach the button, so the test calls its handler. After three wins the
    // selected level is 4, which gets the win, and the selection moves on to 5.
    Menu().Detail().CheatKey();
    game.Wait(0.5);
    EXPECT_EQ(Data().GetLevelState(1, 4), 1);
    EXPECT_EQ(SelectedLevel(), 5);
}

}  // namespace
}  // namespace zestora
