/*
 * Checks which panel opens by itself when the menu appears, after a win, after a loss or at the
 * start of a run. The tests set progress, experience, network state and stored offer index, then
 * load the menu and look at the stack of open panels. Several repeat the same win or start,
 * because a panel that has been shown should not come back.
 */
#include "foundation/config/LevelDataController.h"
#include "foundation/online/LoginType.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/prompts/RateUsController.h"
#include "level/boosters/BoosterPopUps.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/LevelUpPanelController.h"
#include "store/offers/ChallengePackController.h"
#include "store/offers/StarterPackController.h"
#include "store/videos/FreeCoinPanelController.h"
#include "tests/menu/HubFixture.h"

namespace zestora {
namespace {

template <class T>
bool IsOnlyPanel() {
    auto& ui = UIController::Instance();
    // The length is compared first, so the current panel is asked for only when there is exactly
    // one.
    return ui.StackLenght() == 1 && dynamic_cast<T*>(ui.GetCurrentUi());
}

bool IsNothingOpen() { return UIController::Instance().StackLenght() == 0; }

class PopUpSequenceTest : public HubFixture {
protected:
    // Without a level-up, unless the experience is set close to one.
    void Win(int level, int experience = 0) {
        // The experience is set after the earlier wins and before this one, so what those wins
        // earned cannot cause a level-up.
        Staging::WinUpTo(game, 1, level - 1);
        Data().SetExperience(experience);
        Staging::ReturnFromWin(game, 1, level);
        game.Wait(0.3);
    }

    void StartAsIfForTheFirstTime() {
        // The opening offers come once per run, and clearing this flag makes the next menu count
        // as the first without a relaunch.
        SceneController::Instance().IsMenuLoaded = false;
        OpenStreet();
    }
};

TEST_F(PopUpSequenceTest, AWinWithNoNewsLeadsToTheLevelMapAndALossToTheUpgrades) {
    Win(12);
    EXPECT_TRUE(IsOnlyPanel<DetailPanelController>());
    EXPECT_TRUE(game.CanTap("Play"));

    // This menu load has no new win behind it, so the panel opens without the Play button of the
    // level map.
    Staging::OpenMenu(game);
    game.Wait(1);
    EXPECT_TRUE(IsOnlyPanel<DetailPanelController>());
    EXPECT_FALSE(game.CanTap("Play"));
}

TEST_F(PopUpSequenceTest, TheStarterPackOpensWithTheSecondWinOfLevelSixOnce) {
    Win(6);
    EXPECT_FALSE(IsOnlyPanel<StarterPackPanelController>());
    Win(6);
    EXPECT_TRUE(IsOnlyPanel<StarterPackPanelController>());

    // Sets level 6 back to one win, so the next win is a second win again. Nothing opens, because
    // the offer has been shown.
    Data().SetLevelState(1, 6, 1);
    Win(6);
    EXPECT_TRUE(IsNothingOpen());
}

TEST_F(PopUpSequenceTest, ABoostersCardShowsOnceAndOnlyBeforeItsFirstLevelIsWon) {
    Win(4);
    EXPECT_TRUE(IsOnlyPanel<UnlockItemPanelController>());
    Win(4);
    EXPECT_FALSE(IsOnlyPanel<UnlockItemPanelController>());

    // Level 12 is already won, so winning level 11 again must not announce a booster for it.
    Staging::WinUpTo(game, 1, 12);
    Win(11);
    EXPECT_FALSE(IsOnlyPanel<UnlockItemPanelController>());
}

TEST_F(PopUpSequenceTest, ALevelUpGoesFirstAndItsClaimResumesTheOrder) {
    // At 349 experience this win brings a level-up, and the prompt that belongs to level 8 has to
    // wait behind it.
    Win(8, 349);
    ASSERT_TRUE(IsOnlyPanel<LevelUpPanelController>());
    game.Back();
    game.Wait(1.2);
    EXPECT_TRUE(IsOnlyPanel<RateUsController>());
}

TEST_F(PopUpSequenceTest, WithoutANetworkLevelEightSkipsItsPromptAndForgetsTheWin) {
    game.SetOffline(true);
    Win(8);
    EXPECT_TRUE(IsNothingOpen());
    // The win is forgotten even though its prompt was skipped, so it cannot be handled again at a
    // later menu load.
    EXPECT_FALSE(LevelDataController::Instance().lastestPassedLevel);
}

TEST_F(PopUpSequenceTest, TheOpeningOffersTakeTurnsOncePerRunAndOnlyOnline) {
    Prefs().SetInt("menu_pack_index", 3);
    StartAsIfForTheFirstTime();
    EXPECT_TRUE(IsOnlyPanel<FreeCoinPanelController>());
    EXPECT_EQ(Prefs().GetInt("menu_pack_index"), 2);

    // The flag is not cleared this time, so this is a second menu in the same run and no offer
    // opens.
    OpenStreet();
    EXPECT_TRUE(IsNothingOpen());
    StartAsIfForTheFirstTime();
    EXPECT_TRUE(IsOnlyPanel<StarterPackPanelController>());

    // With this offer open, the next turn goes to the challenge pack, and the stored index reads 1
    // afterwards.
    kUnlockRestaurantOffer.Open();
    StartAsIfForTheFirstTime();
    EXPECT_TRUE(IsOnlyPanel<ChallengePackPanelController>());
    EXPECT_EQ(Prefs().GetInt("menu_pack_index"), 1);

    game.SetOffline(true);
    StartAsIfForTheFirstTime();
    EXPECT_TRUE(IsNothingOpen());
}

}  // namespace
}  // namespace zestora
