/*
 * Takes kitchen upgrades through their whole course, from payment in gold or rubies through a
 * timed delivery to the claim and the opened parcel, and checks that no step charges or pays
 * twice. UpgradeItem constants name the items and read their level, phase and remaining time from
 * the save, while the buttons and the open tab's controller act on them. Many tests follow a press
 * with a second tap or a direct call to the handler, which stands for input arriving when the
 * button should no longer work. The rest cover which item a tab selects, and when hints,
 * walkthroughs and offers appear.
 */
#include "engine/scene/Find.h"
#include "foundation/shell/UIController.h"
#include "menu/levels/LevelSelectHelper.h"
#include "menu/upgrades/MachineUpgradeController.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeCoinPanelController.h"
#include "tests/menu/DetailFixture.h"

namespace zestora {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};
constexpr UpgradeItem kPlates{UpgradeKind::Machine, kPlateMachineId};
constexpr UpgradeItem kCoffeeMachine{UpgradeKind::Machine, 1000};
// Machine and ingredient share the id 1100, so only the kind tells them apart.
constexpr UpgradeItem kToast{UpgradeKind::Ingredient, 1100};  // the toaster's id

class UpgradeTest : public DetailFixture {
protected:
    // An upgrades tab must be open, since at(0) throws on an empty list. Fetch the controller anew
    // for each use, because reopening the café may replace it.
    static UpgradeController& Tab() { return *FindAll<UpgradeController>().at(0); }

    // With the toaster's long second delivery just begun.
    void OpenOnDelivery() {
        // The level is set before the delivery starts and the café opens last, so the tab finds
        // the delivery running and selects it. From level 2 this upgrade leads to 3, the maximum.
        Data().SetMachineStage(kToaster.id, 2, 0, false);
        kToaster.StartDelivery();
        OpenCafe(16, DetailTab::Machines);
    }
};

// A longer wait can cost less: 59 minutes cost 30 rubies but 70 minutes only 6, so a price holds
// only for the remaining time it was worked out from. Missing gold is priced at 20 to the ruby
// with a minimum of one: 380 short makes 19, and 10 short still makes 1.
TEST(UpgradePrices, RubiesAreCountedDownwardsFromOne) {
    for (const auto& [seconds, rubies] : {std::pair{1, 1}, {119, 1}, {200, 2}, {59 * 60, 30}, {70 * 60, 6}}) {
        EXPECT_EQ(FinishPrice(seconds), rubies) << seconds;
    }
    EXPECT_EQ(ShortfallInRubies(500, 120), 19);
    EXPECT_EQ(ShortfallInRubies(500, 490), 1);
    EXPECT_EQ(ShortfallInRubies(1000, 0), 50);
}

TEST_F(UpgradeTest, EitherKindIsPaidOnceDeliveredAndRaisedByOneLevel) {
    OpenCafe(16);
    const struct {
        UpgradeItem item;
        const char *tab, *button;
        int message;
    } cases[] = {{kToaster, "MachinesTab", "Machine1100", 15}, {kToast, "IngredientsTab", "Ingredient1100", 14}};
    for (const auto& [item, tab, button, message] : cases) {
        // Price and experience are read before the upgrade, as both belong to the level being
        // left.
        const int price = item.Price();
        const int experience = Data().Experience() + item.RewardExp();
        // Gold for two upgrades is given so that a second charge would go through and show in the
        // balance.
        Data().SetGold(2 * price);
        Data().SetRuby(5);
        Press(tab);
        Press(button);
        // Claiming with no delivery under way must bring up no parcel.
        Tab().OnClickClaim();
        EXPECT_FALSE(game.Until("OpenParcel", 0.5));

        Press("Upgrade", 0.1);
        game.Tap("Finish");
        Tab().OnClickUpgrade();
        EXPECT_EQ(Data().Gold(), price);
        EXPECT_EQ(Data().Ruby(), 5);
        EXPECT_FALSE(game.CanTap("ClaimUpgrade"));

        game.Skip(item.DeliverySeconds());
        Press("ClaimUpgrade");
        Tab().OnClickClaim();
        Press("OpenParcel", 1);
        // The level stays at 1 while the parcel is opening and rises only when that is done; the
        // second tap must not raise it again.
        EXPECT_EQ(item.Level(), 1);
        game.Tap("OpenParcel");
        game.Wait(3);
        EXPECT_EQ(item.Level(), 2);
        EXPECT_EQ(item.Phase(), UpgradePhase::Offered);
        EXPECT_EQ(Data().Experience(), experience);
        EXPECT_THAT(messages, Contains(fmt::format("{} 2 {}", message, price)).Times(1));
    }
}

TEST_F(UpgradeTest, APaidUpgradeOfAnItemWithoutAStateStartsItsDelivery) {
    OpenCafe(16);
    const struct {
        UpgradeItem item;
        const char *tab, *button;
    } cases[] = {{kToaster, "MachinesTab", "Machine1100"}, {kToast, "IngredientsTab", "Ingredient1100"}};
    for (const auto& [item, tab, button] : cases) {
        GameData& save = Data().GetGameData();
        // Generic because machines and ingredients keep their states in separate lists. Erasing
        // the entry leaves the item with no record in which to note a delivery.
        const auto withoutState = [&item](auto& states) {
            std::erase_if(states, [&](auto& s) { return s.id == item.id; });
        };
        item.IsMachine() ? withoutState(save.machineStates) : withoutState(save.ingredientStates);
        Data().SetGold(item.Price());
        Press(tab);
        Press(button);
        Press("Upgrade");
        // Only the machine reports its missing state as an error; for both kinds, the payment must
        // still start a full delivery.
        if (item.IsMachine()) ExpectError("Cant find this machine");
        EXPECT_EQ(Data().Gold(), 0) << button;
        EXPECT_EQ(item.Phase(), UpgradePhase::Delivering) << button;
        EXPECT_EQ(item.RemainingSeconds(), item.DeliverySeconds()) << button;
        game.Skip(item.DeliverySeconds());
        EXPECT_TRUE(game.Until("ClaimUpgrade")) << button;
    }
}

TEST_F(UpgradeTest, ADeliveryRunsWhileTheGameIsClosedAndWaitsForAClockSetBack) {
    Data().currentChapter = 1;
    kToaster.StartDelivery();
    const auto restart = [&](double secondsClosed) {
        game.Restart(secondsClosed);
        Staging::LoadSave(game);
        Data().currentChapter = 1;
    };
    // With the clock an hour back, the remaining time stays at the full delivery and does not grow
    // by that hour. The next restart adds the hour again, then the delivery and one second, so it
    // has just ended.
    restart(-3600);
    EXPECT_EQ(kToaster.RemainingSeconds(), kToaster.DeliverySeconds());
    restart(3600 + kToaster.DeliverySeconds() + 1);
    EXPECT_TRUE(kToaster.ShowsClaimMarker());
    EXPECT_EQ(kToaster.Level(), 1);
}

TEST_F(UpgradeTest, AVideoHalvesADeliveryOnce) {
    OpenOnDelivery();
    Press("SpeedUp", 0);
    // Read straight after the press, before the video has paid, so that the halving can be
    // measured against it.
    const int before = kToaster.RemainingSeconds();
    ASSERT_TRUE(game.Until("Finish", 15));
    EXPECT_NEAR(kToaster.RemainingSeconds(), before / 2, 5);
    // Opening the café anew shows that the use of the video is kept with the item and not just in
    // the button.
    ReopenCafe(DetailTab::Machines);
    EXPECT_FALSE(game.CanTap("SpeedUp"));

    // Claim does not look at the time left, about half the delivery here. It clears the mark of
    // the video for the next upgrade, and a second call finds nothing to claim.
    EXPECT_TRUE(kToaster.Claim());
    EXPECT_FALSE(kToaster.HasBeenSpedUp());
    EXPECT_FALSE(kToaster.Claim());
}

TEST_F(UpgradeTest, AFinishIsChargedOnceAndSurvivesClosingThePanel) {
    OpenOnDelivery();
    // Without rubies, Finish leads to the shop and the delivery goes on as before.
    Data().SetRuby(0);
    Press("Finish");
    EXPECT_TRUE(game.CanTap("GoToShop"));
    EXPECT_EQ(kToaster.Phase(), UpgradePhase::Delivering);
    Press("Close");

    Data().SetRuby(50);
    // Taken just before the press, as the price follows the remaining time.
    const int price = FinishPrice(kToaster.RemainingSeconds());
    Press("Finish");
    Tab().OnClickFinishBtn();
    EXPECT_EQ(Data().Ruby(), 50 - price);
    // While the paid parcel waits to be opened, the back key must not close the restaurant.
    game.Back();
    EXPECT_TRUE(Menu().Detail().IsOpen());

    Press("OpenParcel", 0.1);
    // Going back in the middle of the opening does close it, but the upgrade still completes and
    // the back key works again afterwards.
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(Menu().Detail().IsShown());
    EXPECT_EQ(kToaster.Phase(), UpgradePhase::Maximum);
    EXPECT_TRUE(UIController::Instance().CanBack);
}

TEST_F(UpgradeTest, MissingGoldIsPaidInRubies) {
    OpenCafe(16, DetailTab::Machines);
    Press("Machine1000");
    // Being 61 short costs 3 rubies, so 2 lead to the shop and start nothing. With 10, the double
    // tap must leave 7, and the gold at hand is used up as well.
    Data().SetGold(kCoffeeMachine.Price() - 61);
    Data().SetRuby(2);
    Press("Upgrade");
    Press("PayWithRubies");
    EXPECT_TRUE(ShopController::Instance().IsOpen());
    EXPECT_FALSE(kCoffeeMachine.IsUpgrading());

    Data().SetRuby(10);
    game.Back();
    Press("PayWithRubies", 0);
    game.Tap("PayWithRubies");
    EXPECT_EQ(Data().Ruby(), 7);
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_TRUE(kCoffeeMachine.IsUpgrading());
}

TEST_F(UpgradeTest, DecliningCostsNothingAndGoldThatArrivesMeanwhileIsNotSwallowed) {
    OpenCafe(16, DetailTab::Machines);
    Data().SetGold(kToaster.Price() - 1);
    Data().SetRuby(10);
    Press("Upgrade");
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(kToaster.IsUpgrading());
    // Declining the ruby payment brings up the offer of free coins, which the next back key
    // closes.
    ASSERT_NE(Find<FreeCoinPanelController>(), nullptr);
    game.Back();

    Press("Upgrade");
    // The gold arrives while the ruby prompt is open. The shortfall is worked out again at the
    // press, so the price comes from gold alone, with 500 left and no ruby spent.
    Data().SetGold(kToaster.Price() + 500);
    Press("PayWithRubies");
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Data().Ruby(), 10);
}

TEST_F(UpgradeTest, TheTabOpensOnADeliveryOrElseOnTheAdvice) {
    OpenCafe(16, DetailTab::Machines);
    Data().SetMachineStage(kToaster.id, 2, 0, false);
    ReopenCafe(DetailTab::Machines);
    EXPECT_EQ(Tab().Selected()->id, Data().GetRecommendMachineUpgradeId());
    EXPECT_NE(*Tab().Selected(), kToaster);

    // A running delivery takes precedence over the advice.
    kCoffeeMachine.StartDelivery();
    ReopenCafe(DetailTab::Machines);
    EXPECT_EQ(*Tab().Selected(), kCoffeeMachine);

    // With every machine at the maximum there is nothing to advise, and the selection falls back
    // to the toaster.
    for (const UpgradeItem& item : UpgradeItems(UpgradeKind::Machine)) Data().SetMachineStage(item.id, 3, 0, false);
    ReopenCafe(DetailTab::Machines);
    EXPECT_EQ(*Tab().Selected(), kToaster);
    EXPECT_FALSE(game.CanTap("Upgrade"));
}

TEST_F(UpgradeTest, ArrowsWaitForTheThirdLevelAndALockedItemOnlyExplainsItself) {
    Data().SetGold(1000);
    OpenCafe(2, DetailTab::Ingredients);
    EXPECT_FALSE(kToast.ShowsUpgradeArrow());
    // The gold was enough from the start, so it is the state of level 3 that brings the arrow.
    Data().SetLevelState(1, 3, 1);
    EXPECT_TRUE(kToast.ShowsUpgradeArrow());

    const UpgradeItem selected = *Tab().Selected();
    Press("Ingredient35");
    EXPECT_TRUE(game.Shows("Continue playing to unlock this ingredient"));
    EXPECT_EQ(*Tab().Selected(), selected);
    EXPECT_TRUE(Prefs().HasKey("box_open1100"));
    // A locked item leaves no trace of having been looked at: no key is stored and the selection
    // stays put.
    EXPECT_FALSE(Prefs().HasKey("box_open35"));
}

TEST_F(UpgradeTest, WalkthroughsStartWhenTheyAreDue) {
    Data().SetGold(1000);
    OpenCafe(3, DetailTab::Machines);
    Press("Upgrade");
    EXPECT_FALSE(game.CanTap("FreeFinish"));
    kToaster.Claim();
    ReopenCafe(DetailTab::Machines);
    EXPECT_EQ(*Tab().Selected(), kPlates);

    Press("Machine1100");
    Press("Upgrade");
    Press("FreeFinish");
    Press("OpenParcel", 2);
    EXPECT_EQ(kToaster.Level(), 3);

    Data().SetMachineStage(kPlates.id, 2, 0, false);
    Data().SetGold(1000);
    Press("Machine1105");
    Press("Upgrade");
    // The plates now stand where the toaster stood when it was finished for free. That gift is
    // given once, so even a direct call to its handler leaves this delivery running.
    Tab().OnClickFreeFinishBtn();
    EXPECT_EQ(kPlates.Phase(), UpgradePhase::Delivering);
    EXPECT_THAT(walkthroughs, ElementsAre("bread, plate", "plate", "free finish"));
}

TEST_F(UpgradeTest, ClosingAfterAWinWithNothingAffordableOffersGoldOnce) {
    OpenCafe(16, DetailTab::Machines);
    JustWin(17);
    // The order matters: with 1000 gold nothing is offered and the offer is not used up, the first
    // close without gold makes it, and the next one does not repeat it.
    for (const auto& [gold, isOffered] : {std::pair{1000, false}, {0, true}, {0, false}}) {
        ReopenCafe(DetailTab::Machines);
        Data().SetGold(gold);
        Press("Close");
        EXPECT_EQ(Find<FreeCoinPanelController>() != nullptr, isOffered) << gold;
    }
}

TEST_F(UpgradeTest, TheHintLeadsToTheTabOfWhatIsWithinReach) {
    OpenCafe(8);
    Data().SetGold(0);
    Data().SetRuby(0);
    LevelSelectHelper::OpenHelperPanel();
    EXPECT_FALSE(game.Until("GoToUpgrades", 0.5));

    // Gold is still zero, so rubies alone can put an upgrade within reach.
    Data().SetRuby(100);
    LevelSelectHelper::OpenHelperPanel();
    Press("GoToUpgrades");
    // The weak reference goes empty if the controller is destroyed, so this shows that the hint
    // opened the machines tab and that pressing it again does not rebuild it.
    const Weak<MachineUpgradeController> tab = Find<MachineUpgradeController>();
    Press("MachinesTab");
    EXPECT_TRUE(tab);
}

}  // namespace
}  // namespace zestora
