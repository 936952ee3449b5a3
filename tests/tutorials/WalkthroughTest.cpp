#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/shell/UIController.h"
#include "liveops/truck/IceCreamController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "menu/upgrades/UpgradeItem.h"
#include "menu/upgrades/UpgradeWithRubyPanel.h"
#include "platform/Analytics.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/OpenWalkthrough.h"
#include "playtest/staging/Staging.h"
#include "store/shop/ShopController.h"
#include "tests/support/GameTest.h"
#include "tutorials/overlay/TutorialOverlay.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};
constexpr UpgradeItem kPlates{UpgradeKind::Machine, kPlateMachineId};

class WalkthroughTest : public GameTest {
protected:
    static bool CanBack() { return UIController::Instance().CanBack; }

    // Each step must have its hole over something.
    void Follow(int steps) {
        for (int step = 1; step <= steps; ++step) {
            ASSERT_TRUE(WaitForStep(game)) << step;
            game.Wait(0.3);
            EXPECT_TRUE(Find<TutorialOverlay>()->Hole()) << step;
            TapStep(game);
        }
    }
    void ExpectEnded() {
        game.Wait(3);
        EXPECT_FALSE(Find<TutorialRunner>());
        EXPECT_TRUE(CanBack());
    }
};

TEST_F(WalkthroughTest, TheToolsAreUpgradedForRealWithoutWaiting) {
    OpenWalkthrough(game, "tools");
    const int goldLeft = Data().Gold() - kToaster.Price() - kPlates.Price();
    Follow(8);
    EXPECT_FALSE(CanBack());
    ASSERT_TRUE(game.TapWhenReady("OpenParcel"));
    ExpectEnded();
    EXPECT_EQ(kToaster.Level(), 2);
    EXPECT_EQ(kPlates.Level(), 2);
    EXPECT_EQ(Data().Gold(), goldLeft);
    EXPECT_THAT(ReadAnalyticsLog(), Contains(HasSubstr("tut_tool_upgrade")).Times(2));
}

TEST_F(WalkthroughTest, APointerWhoseControlIsGoneGivesTheBackKeyBack) {
    Staging::OpenMenu(game);
    Staging::AllowWalkthroughs(game);
    Node& control = Scenes::ActiveRoot().AddChild("Control").Sized(100, 100);
    UIController::Instance().CanBack = false;
    Find<MenuWalkthroughs>()->PointAt(control, "Tap here", {});
    control.SetActive(false);
    ExpectEnded();
}

TEST_F(WalkthroughTest, TheToasterAloneLeadsBackToTheLevels) {
    OpenWalkthrough(game, "toaster-alone");
    Follow(5);
    ExpectEnded();
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(WalkthroughTest, NoToolIsTaughtWithJustItsPriceInHand) {
    OpenMenuAfter(game, 3, 0);
    Data().currentChapter = 1;
    Data().SetGold(std::min(kToaster.Price(), kPlates.Price()));
    Staging::OpenRestaurant(game, 1);
    ExpectEnded();
}

TEST_F(WalkthroughTest, PlatesThatCannotBePaidEndAtTheOfferOfRubies) {
    OpenWalkthrough(game, "tools");
    Data().SetGold(std::max(kToaster.Price(), kPlates.Price()) + 1);
    Follow(7);
    ExpectEnded();
    ASSERT_TRUE(Find<UpgradeWithRubyPanel>());
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(Find<UpgradeWithRubyPanel>());
    EXPECT_EQ(kPlates.Phase(), UpgradePhase::Offered);
}

TEST_F(WalkthroughTest, AToolPaidForEarlierIsNotPaidAgain) {
    OpenWalkthrough(game, "toaster-alone");
    Follow(2);
    const int gold = Data().Gold();
    game.Back();
    ExpectEnded();
    Staging::OpenRestaurant(game, 1, DetailTab::Machines);
    Follow(4);
    EXPECT_EQ(kToaster.Level(), 2);
    EXPECT_EQ(Data().Gold(), gold);
}

TEST_F(WalkthroughTest, TheFreeFinishCostsNoRubies) {
    OpenWalkthrough(game, "free-finish");
    const int rubies = Data().Ruby();
    Follow(1);
    ASSERT_TRUE(game.TapWhenReady("OpenParcel"));
    ExpectEnded();
    EXPECT_EQ(kToaster.Level(), 3);
    EXPECT_EQ(Data().Ruby(), rubies);
}

TEST_F(WalkthroughTest, InstantCookIsBoughtAndChosenBeforeTheSecondJob) {
    OpenWalkthrough(game, "instant-cook");
    const int rubies = Data().Ruby();
    Follow(2);
    ExpectEnded();
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 3);
    EXPECT_EQ(Data().Ruby(), rubies);
    game.Back();
    Follow(1);
    EXPECT_TRUE(LevelDataController::Instance().CheckItemActive(ItemType::Instant_Cook));
    Follow(2);
    ASSERT_TRUE(game.Until("Restaurant1"));
    EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 11);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 2);
}

TEST_F(WalkthroughTest, TheKeyBoxWaitsForAPanelThatCoversIt) {
    OpenWalkthrough(game, "key-box");
    ASSERT_FALSE(Find<TutorialRunner>());
    ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
    ExpectEnded();
    game.Back();
    Follow(1);
    EXPECT_TRUE(game.Until("OpenChallengeBox"));
}

TEST_F(WalkthroughTest, TheTruckGivesItsFirstBatchAndOpensTheRestaurant) {
    OpenWalkthrough(game, "truck");
    const int before = Data().GetItemQuantity(ItemType::IceCream);
    Follow(6);
    ExpectEnded();
    EXPECT_GT(Data().GetItemQuantity(ItemType::IceCream), before);
    EXPECT_FALSE(Find<IceCreamController>()->IsOpen());
    EXPECT_EQ(UIController::Instance().GetCurrentUi(), Find<DetailPanelController>());
}

TEST_F(WalkthroughTest, TheBackKeyReturnsWhenNoHintFollowsTheFirstRestaurant) {
    OpenWalkthrough(game, "first-restaurant");
    Data().SetLevelState(1, 2, 1);
    Follow(1);
    ExpectEnded();
}

}  // namespace
}  // namespace zestora
