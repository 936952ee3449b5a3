// The six boosters, in play and before it.
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "level/boosters/ItemBtnController.h"
#include "store/StoreScene.h"
#include "tests/level/LevelTest.h"

namespace zestora {
namespace {

// Starts with levels won up to 14, the one before the level played here, and with no boosters in
// stock, so each count below comes from the test itself.
class BoosterTest : public LevelTest {
protected:
    BoosterTest() {
        WinLevelsUpTo(game, 14);
        for (const ItemType item : Data().GetAllItemIds()) Hold(item, 0);
        // Its own unlock lies in the second restaurant.
        const_cast<ItemData*>(Data().GetItemDataById(ItemType::AutoServe))->unlock = "1_1";
    }

    static int Stock(ItemType item) { return Data().GetItemQuantity(item); }
    // AddItem takes a difference, not a total: holding 0 with three in stock adds -3.
    static void Hold(ItemType item, int amount) { Data().AddItem(item, amount - Stock(item)); }
    static bool IsActive(ItemType item) { return LevelDataController::Instance().CheckItemActive(item); }

    void PlayForToast() {
        // The target of nine dishes is out of reach for the tests here, so reaching it cannot end
        // the level while they wait.
        Play({.id = 15,
              .target = 9,
              .limitKind = LimitKind::Seconds,
              .limit = 90,
              .percents = StagedLevel::kOnlyToast,
              .patience = 30});
    }

    // Buys nothing: it puts two in stock, ticks the booster in the panel and confirms with
    // Continue. One left over proves that confirming took exactly one.
    void Boost(ItemType item, const std::string& button) {
        Hold(item, 2);
        for (const std::string& name : {std::string("Boost"), button, std::string("Continue")}) Tap(name);
        game.Wait(0.5);
        EXPECT_EQ(Stock(item), 1);
    }
};

TEST_F(BoosterTest, DoubleCoinDoublesWhatADishPays) {
    PlayForToast();
    Boost(ItemType::Double_Coin, "DoubleCoin");
    ServeToast();
    EXPECT_EQ(Score().totalGold, 2 * Data().GetIngredientValue(StagedLevel::kToast));
}

TEST_F(BoosterTest, AntiOvercookSavesFoodThatIsAlreadyDone) {
    PlayForToast();
    Tap("BreadBox");
    // One second past the cooking time: the toast is done but not yet burned, which is the state
    // the booster has to protect.
    game.Wait(Data().GetMachineWorkTime(StagedLevel::kToast) + 1);
    Boost(ItemType::Anti_OverCook, "AntiOvercook");
    // Long enough for unprotected toast to burn.
    game.Wait(25);
    EXPECT_TRUE(Score().burnedFoods.empty());
}

TEST_F(BoosterTest, InstantCookAndAutoServeLeaveTwoTapsToADish) {
    PlayForToast();
    Boost(ItemType::Instant_Cook, "InstantCook");
    Boost(ItemType::AutoServe, "AutoServe");
    AwaitCustomers();
    // The bread box and the toaster are the two taps. No plate or customer is tapped, so the dish
    // in the served list got there through AutoServe.
    Tap("BreadBox");
    ASSERT_TRUE(game.TapWhenReady("Toaster1", 1));
    game.Wait(1.5);
    EXPECT_THAT(Score().servedFoods, testing::ElementsAre(StagedLevel::kToast));
}

TEST_F(BoosterTest, OnlyATickThatIsConfirmedIsTakenFromStockAndOnlyOnce) {
    Hold(ItemType::Double_Coin, 2);
    Hold(ItemType::Instant_Cook, 2);
    PlayForToast();
    // InstantCook is ticked and then unticked before Continue, so its stock stays at 2, while
    // DoubleCoin goes from 2 to 1.
    for (const char* name : {"Pause", "DoubleCoin", "InstantCook", "InstantCook", "Continue"}) Tap(name);
    // DoubleCoin is already active in this level, so tapping it again takes no second one.
    for (const char* name : {"Pause", "DoubleCoin", "Continue"}) Tap(name);
    EXPECT_EQ(Stock(ItemType::Double_Coin), 1);
    EXPECT_EQ(Stock(ItemType::Instant_Cook), 2);
    EXPECT_THAT(LevelDataController::Instance().items, testing::ElementsAre(ItemType::Double_Coin));
}

TEST_F(BoosterTest, APuddingBoughtInTheLevelStopsPatienceAndTheClockForAWhile) {
    const int price = Data().GetItemCost(ItemType::Pudding);
    // One ruby short, so that the first attempt to buy has to fail.
    Data().SetRuby(price - 1);
    PlayForToast();
    const CustomerController& customer = AwaitCustomers();
    game.Wait(3);
    Tap("Pudding");
    Tap("Buy");
    game.Wait(0.5);
    EXPECT_EQ(Stock(ItemType::Pudding), 0);
    EXPECT_FALSE(game.CanTap("MoreRubies")) << "an offer covers the panel";

    Data().SetRuby(2 * price);
    // Offers may follow one another, and each pass closes one. The limit of five keeps the loop
    // finite if the panel's button never comes free.
    for (int offers = 0; offers < 5 && !game.CanTap("MoreRubies"); ++offers) {
        game.Back();
        game.Wait(0.6);
    }
    Tap("Buy");
    // A quick second tap must not pay twice: of the rubies for two purchases, one price is left.
    game.Tap("Buy");
    game.Wait(0.5);
    EXPECT_EQ(Data().Ruby(), price);

    const int seconds = Level().RemainingLimit();
    Tap("Pudding");
    game.Wait(8);
    // Stock was 0 and one pudding has just been used, so a purchase brings three.
    EXPECT_EQ(Stock(ItemType::Pudding), 2);
    EXPECT_EQ(Level().RemainingLimit(), seconds);
    // The first customer had already waited three seconds, yet has the full 30 again: the pudding
    // refills patience as well as holding it.
    for (const CustomerController* waiting : WaitingCustomers()) EXPECT_EQ(waiting->remainTime, 30);
    // Twelve seconds after the tap the effect is over, and both the clock and patience run again.
    game.Wait(4);
    EXPECT_LT(Level().RemainingLimit(), seconds);
    EXPECT_LT(customer.remainTime, 30);
}

TEST_F(BoosterTest, AnIceCreamRestoresPatienceAtEachDropBelowHalf) {
    Hold(ItemType::IceCream, 2);
    Play({.id = 15, .limit = 1, .wave = "1"});
    const CustomerController& customer = AwaitCustomers();
    for (const int left : {1, 0}) {
        // By now patience has fallen below half and an ice cream has been used without a tap,
        // taking stock from 2 to 1 and then to 0. Patience above 9 shows the refill.
        game.Wait(5.4);
        EXPECT_EQ(Stock(ItemType::IceCream), left);
        EXPECT_GT(customer.remainTime, 9);
    }
    // With none left, nothing stops patience from running out, and the customer goes unserved.
    game.Wait(10.2);
    EXPECT_EQ(Score().totalUnservedCustomer, 1);
}

// Uses the plain level fixture, because BoosterTest starts with levels already won.
TEST_F(LevelTest, ANewPlayerSeesNoBoosterAndALockedOneSaysWhatUnlocksIt) {
    Play({});
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("Boost") || game.CanTap("Pudding"));
    Tap("Pause");
    Tap("DoubleCoin");
    EXPECT_TRUE(game.Shows(Data().GetItemUnlockMessage(ItemType::Double_Coin).Str()));
}

TEST_F(BoosterTest, BeforePlayATapTicksUnticksOrOpensTheShop) {
    // Marks both hints of each booster as given, so that none gets in the way of the taps below.
    for (const BoosterItem& booster : kToggleBoosters) {
        Data().GetTutorialData().push_back(ItemId(booster.item));
        Data().GetTutorialData().push_back(ItemId(booster.item) + 1);
    }
    Hold(ItemType::Double_Coin, 1);
    Scenes::Register("Map", AddStoreToScene);
    BoosterRow& row = BoosterRow::Create(*Scenes::Load("Map"));

    // Ends ticked on purpose, so that the level change afterwards has a tick to clear. Stock stays
    // at 1 throughout, as ticking before play takes nothing.
    for (const bool isTicked : {true, false, true}) {
        Tap("DoubleCoin");
        EXPECT_EQ(IsActive(ItemType::Double_Coin), isTicked);
    }
    row.OnSelectLevelChange();
    EXPECT_FALSE(IsActive(ItemType::Double_Coin));
    EXPECT_EQ(Stock(ItemType::Double_Coin), 1);

    // None are in stock, so the tap ticks nothing and opens the shop, recognised by its Close
    // button.
    Tap("InstantCook");
    EXPECT_FALSE(IsActive(ItemType::Instant_Cook));
    EXPECT_TRUE(game.Until("Close"));
}

TEST_F(LevelTest, EachBoosterHintIsGivenOnce) {
    WinLevelsUpTo(game, 4);
    // Takes away whatever is in stock, because the first hint belongs to an empty stock and the
    // second to one that has the booster.
    Data().AddItem(ItemType::Double_Coin, -Data().GetItemQuantity(ItemType::Double_Coin));
    Scenes::Register("Map", AddStoreToScene);
    Node& row = BoosterRow::Create(*Scenes::Load("Map")).GetNode();
    EXPECT_THAT(Data().GetTutorialData(), testing::ElementsAre(110001));
    // Hiding and showing the row makes it check for hints again. With stock still empty, the first
    // hint must not be recorded twice.
    row.SetActive(false).SetActive(true);
    Data().AddItem(ItemType::Double_Coin, 1);
    row.SetActive(false).SetActive(true);
    EXPECT_THAT(Data().GetTutorialData(), testing::ElementsAre(110001, 110000));
}

}  // namespace
}  // namespace zestora
