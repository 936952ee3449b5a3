/*
 * Checks the menu's walkthroughs, which point the player at one control after another. Most tests
 * stage a save with OpenWalkthrough, tap through a known number of steps with Follow, and use
 * ExpectEnded to see that the runner is gone and the back key works. The hand-over tests leave the
 * quests' pointer due but untaught, and check that it holds back until the pop-ups are closed. The
 * tests share the save in DataController and the CanBack flag in UIController, which a walkthrough
 * must give back however it ends.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "liveops/quests/QuestController.h"
#include "liveops/quests/QuestPanelController.h"
#include "liveops/truck/IceCreamController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/LevelUpPanelController.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "menu/upgrades/UpgradeItem.h"
#include "menu/upgrades/UpgradeWithRubyPanel.h"
#include "platform/Analytics.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/OpenWalkthrough.h"
#include "playtest/staging/Staging.h"
#include "store/offers/ChallengePackController.h"
#include "store/shop/ShopController.h"
#include "tests/support/GameTest.h"
#include "tutorials/overlay/TutorialOverlay.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {
namespace {

using testing::Contains;
using testing::HasSubstr;

// These constants only name an upgrade. Its level, price and phase are looked up when asked for,
// so the same constant shows the state before and after a purchase.
constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};
constexpr UpgradeItem kPlates{UpgradeKind::Machine, kPlateMachineId};
// The numbers under which the save's tutorial data records that a tutorial has been taught.
constexpr int kQuestTutorial = 7;
constexpr int kKeyBoxTutorial = 6000;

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
    // Also serves where no walkthrough should have started, since that looks the same: after three
    // seconds there is no runner and the back key is free.
    void ExpectEnded() {
        game.Wait(3);
        EXPECT_FALSE(Find<TutorialRunner>());
        EXPECT_TRUE(CanBack());
    }
};

TEST_F(WalkthroughTest, TheToolsAreUpgradedForRealWithoutWaiting) {
    OpenWalkthrough(game, "tools");
    // Worked out before anything is bought, while both prices are still those of the upgrades
    // about to be paid for. The final gold must match exactly, so neither an extra charge nor a
    // free upgrade passes.
    const int goldLeft = Data().Gold() - kToaster.Price() - kPlates.Price();
    Follow(8);
    // The eighth tap is not the end: the back key stays withheld until the parcel has been opened.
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
    // The pointer starts with the back key already withheld. Its control then disappears, so no
    // tap can finish it, and it has to end by itself and release the key.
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
    // If the prices were 200 and 300, the player would hold 200: enough to pay for the cheaper
    // tool with nothing to spare, which must not start a walkthrough.
    Data().SetGold(std::min(kToaster.Price(), kPlates.Price()));
    Staging::OpenRestaurant(game, 1);
    ExpectEnded();
}

TEST_F(WalkthroughTest, PlatesThatCannotBePaidEndAtTheOfferOfRubies) {
    OpenWalkthrough(game, "tools");
    // Enough for either tool but not for both. With prices of 200 and 300 the player has 301, and
    // 101 are left after the cheaper one, or 1 after the dearer.
    Data().SetGold(std::max(kToaster.Price(), kPlates.Price()) + 1);
    Follow(7);
    ExpectEnded();
    ASSERT_TRUE(Find<UpgradeWithRubyPanel>());
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(Find<UpgradeWithRubyPanel>());
    // Closing the ruby offer must leave the plates unbought and still on offer.
    EXPECT_EQ(kPlates.Phase(), UpgradePhase::Offered);
}

TEST_F(WalkthroughTest, AToolPaidForEarlierIsNotPaidAgain) {
    OpenWalkthrough(game, "toaster-alone");
    Follow(2);
    // Read after the two steps that pay for the toaster, so any second payment on the next visit
    // would show as a difference.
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
    // The choice of the item is taught only after the player has gone back from the place where it
    // was bought.
    game.Back();
    Follow(1);
    EXPECT_TRUE(LevelDataController::Instance().CheckItemActive(ItemType::Instant_Cook));
    Follow(2);
    ASSERT_TRUE(game.Until("Restaurant1"));
    EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 11);
    // Three were received, and starting the level with the item chosen uses one.
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 2);
}

TEST_F(WalkthroughTest, TheKeyBoxWaitsForAPanelThatCoversIt) {
    OpenWalkthrough(game, "key-box");
    // The pointer does not come at once, which leaves time to cover the key box with the shop.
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
    // Recording a state for the second level leaves no further hint to follow this walkthrough, so
    // it must release the back key itself.
    Data().SetLevelState(1, 2, 1);
    Follow(1);
    ExpectEnded();
}

// Moments at which one pop-up hands over to the next. The quests, due since level 14 and never taught, wait for both.
struct HandOver {
    const char* name;
    // The level whose win leads into the menu. The save is prepared up to the level before it.
    int win;
    // Whether that win must also raise the player's level, which brings up the level-up panel
    // first.
    bool levelsUp;
    // What the player does to bring the next pop-up, which then shows, and to close what is open.
    void (*bringUp)(Driver& game);
    bool (*isShown)();
    void (*close)(Driver& game);
};

// A panel can exist without being shown, and Find may return null, so both are checked.
bool IsOnShow(const Panel* panel) { return panel && panel->IsShown(); }

const HandOver kHandOvers[] = {
    {"TheLastKeyBoxToTheRestaurantsReward", 20, false,
     [](Driver& game) {
         game.WaitFor([] { return !LevelDataController::Instance().lastestPassedLevel; });
         ASSERT_TRUE(game.TapWhenReady("KeyBox"));
     },
     [] { return IsOnShow(Find<RewardPanelController>()); },
     [](Driver& game) {
         ASSERT_TRUE(game.TapWhenReady("Claim"));
         // Claiming the reward does not clear the screen. The key box's panel shows next and must
         // be closed too before the quests may be pointed at.
         game.WaitFor([] { return IsOnShow(Find<ChallengePackPanelController>()); });
         game.Back();
     }},
    {"ALevelUpToTheLevelMap", 15, true, [](Driver& game) { ASSERT_TRUE(game.TapWhenReady("Claim")); },
     [] { return IsOnShow(Find<DetailPanelController>()); }, [](Driver& game) { game.Back(); }},
};

// The first restaurant won up to that level, and the quests, due since level 14, never taught.
void LeaveTheQuestsUntaught(Driver& game, int level) {
    Staging::LoadSave(game);
    DataController& data = DataController::Instance();
    // These are called for their effect: asking also records the tutorial as taught, so neither
    // pointer appears during the visit that follows.
    data.HasRestaurantTutorial(kKeyBoxTutorial);
    data.HasRestaurantTutorial(kQuestTutorial);
    OpenMenuAfter(game, level, 0);
    game.Wait(2);  // long enough for this visit to find the quests taught
    // Only the quests are made untaught again. The key box stays taught, so its pointer cannot be
    // mistaken for theirs.
    std::erase(data.GetTutorialData(), kQuestTutorial);
}

class HandOverTest : public GameTest, public testing::WithParamInterface<HandOver> {};

TEST_P(HandOverTest, NoWalkthroughComesBetweenTwoPopUps) {
    const HandOver& moment = GetParam();
    LeaveTheQuestsUntaught(game, moment.win - 1);
    DataController& data = DataController::Instance();
    // One point short of the next level. With 130 experience, 30 of it earned towards a level that
    // takes 100, this is 130 + 100 - 30 - 1 = 199, and the win's own experience carries the player
    // past 200.
    const int shortOfNextLevel = data.Experience() + data.GetLevelUpExperience() - data.GetRemainExperience() - 1;
    data.SetExperience(moment.levelsUp ? shortOfNextLevel : 0);
    Staging::ReturnFromWin(game, 1, moment.win);
    ASSERT_EQ(Find<LevelUpPanelController>() != nullptr, moment.levelsUp);

    moment.bringUp(game);
    // Waits for whichever comes first, since waiting for the pop-up alone would miss a walkthrough
    // that got in before it.
    ASSERT_TRUE(game.WaitFor([&] { return moment.isShown() || Find<TutorialOverlay>(); }));
    EXPECT_FALSE(Find<TutorialOverlay>()) << "before the pop-up";
    game.Wait(3);
    EXPECT_TRUE(moment.isShown());
    EXPECT_FALSE(Find<TutorialOverlay>()) << "over the pop-up";

    moment.close(game);
    ASSERT_TRUE(WaitForStep(game));
    EXPECT_EQ(Find<TutorialRunner>()->GetNode().name, "PointAtQuests");
    EXPECT_TRUE(std::ranges::none_of(FindAll<Panel>(), &Panel::IsShown));
    // The quests count as taught once the pointer shows, before its tap, and must be recorded just
    // once.
    EXPECT_EQ(std::ranges::count(data.GetTutorialData(), kQuestTutorial), 1);
    TapStep(game);
    EXPECT_TRUE(game.WaitFor([] { return Find<QuestPanelController>(); }));
}

// The pointer waits a moment after the menu has come to rest, so that a restaurant tapped just then opens first.
TEST_F(GameTest, TheQuestsPointerLetsARestaurantTappedAtOnceOpenFirst) {
    LeaveTheQuestsUntaught(game, 15);
    DataController& data = DataController::Instance();
    // With no quest notice to float up first, the pointer is asked for as the menu starts.
    for (Quest* quest : QuestController::Instance().ActiveQuests()) quest->tmpCount = quest->count;
    Staging::LoadSave(game);
    data.currentChapter = 0;
    Staging::OpenMenu(game);

    // Tapped without waiting for readiness, because the test depends on the tap coming before the
    // pointer does.
    ASSERT_TRUE(game.Tap("Restaurant1"));
    ASSERT_TRUE(game.WaitFor([] { return IsOnShow(Find<DetailPanelController>()); }));
    game.Wait(2);
    EXPECT_FALSE(Find<TutorialOverlay>()) << "over the restaurant";
    game.Back();
    ASSERT_TRUE(WaitForStep(game));
    EXPECT_EQ(Find<TutorialRunner>()->GetNode().name, "PointAtQuests");
}

// Each run takes its row's name, so a failure tells which hand-over broke. These names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, HandOverTest, testing::ValuesIn(kHandOvers), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zestora
