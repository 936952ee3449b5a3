// What each offer grants, and that a payment is granted exactly once.
#include <filesystem>

#include "platform/appstore/DemoAppStore.h"
#include "store/offers/ChallengePackController.h"
#include "store/offers/StarterOffer.h"
#include "store/purchase/PurchaseController.h"
#include "store/shop/ShopController.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

class PurchaseTest : public StoreFixture {
protected:
    void OpenRubyPage() {
        OpenMenu();
        Tap("Shop");
        Tap("RubiesTab");
    }

    // The store takes the money, and the game dies before it hears of it.
    void PayAndCrash(const std::vector<std::string>& products) {
        Data().SaveData(false);
        for (const std::string& product : products) {
            DemoAppStore::Instance().Purchase(Product(product), [](auto, const auto&) {});
            DemoAppStore::Instance().Answer(PurchaseResult::Paid);
        }
        Relaunch();
    }

    void Relaunch() {
        game.Kill();
        game.Launch();
        OpenMenu();
        game.Wait(1.5);
    }
};

struct GrantCase {
    OfferKind kind;
    const char* product;
    int rubies, energyMinutes;
    ItemType item;
    int itemCount;
    bool removesAds;
    const char* source;
};

class GrantTest : public StoreFixture, public testing::WithParamInterface<GrantCase> {};

// Outside the menu, as in a level: nothing that is paid for may depend on the menu's effects.
TEST_P(GrantTest, SavesTheGoodsAndTheSpending) {
    const GrantCase& c = GetParam();
    Staging::LoadSave(game);
    const int rubies = Data().Ruby();
    BuyOffer(Data(), c.kind, Product(c.product), [] {});
    Tap("ConfirmPurchase");
    game.Frames(3);
    EXPECT_EQ(CountEvents("earn_virtual_currency"), c.source ? 1 : 0);
    if (c.source) {
        EXPECT_EQ(CountEvents(c.source), 1);
    }

    game.Kill();
    game.Launch();
    Staging::LoadSave(game);
    EXPECT_EQ(Data().Ruby() - rubies, c.rubies);
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), c.energyMinutes * kSecondsPerMinute);
    EXPECT_EQ(Data().GetItemQuantity(c.item), c.itemCount);
    EXPECT_EQ(Data().RemoveAds(), c.removesAds);
    EXPECT_GT(Spent(), 0.9f);
    EXPECT_EQ(Prefs().GetString("iap_active_date"), "0_2027/03/01 00:00:00");
}

using enum OfferKind;
using enum ItemType;
INSTANTIATE_TEST_SUITE_P(
    Offers, GrantTest,
    testing::Values(GrantCase{ShopRubies, "ruby1", 50, 0, Double_Coin, 0, true, "buy.iap"},
                    GrantCase{PopUpRubies, "ruby1", 50, 0, Double_Coin, 0, false, "buy.iap"},
                    GrantCase{ShopPack, "shoppack1", 160, 30, Double_Coin, 3, true, "buy.iap"},
                    GrantCase{RemoveAds, "removeads", 0, 0, Double_Coin, 0, true, nullptr},
                    GrantCase{Rotating, "snackpack", 70, 30, Anti_OverCook, 2, false, "buy.iap"},
                    GrantCase{Starter, "starterpack90", 100, 15, Instant_Cook, 1, true, "buy.iap"},
                    GrantCase{ChallengeBox, "challengepack1", 60, 30, Add_Seconds, 1, true, "buy.challenge.box"},
                    GrantCase{UnlockRestaurant, "unlockpack1", 100, 60, Double_Coin, 2, true, "buy.new.res"}),
    [](const auto& test) { return test.param.product + std::to_string(test.index); });

TEST_F(PurchaseTest, OnlyAConfirmedPurchaseIsGranted) {
    OpenRubyPage();
    const int rubies = Data().Ruby();
    Tap("BuyRuby1");
    EXPECT_TRUE(game.Shows("No money is charged"));
    Tap("CancelPurchase");
    Tap("BuyRuby1");
    Tap("FailPurchase");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("did not go through"));
    game.Back();
    EXPECT_EQ(Data().Ruby(), rubies);
    EXPECT_EQ(Spent(), 0);

    Buy("BuyRuby1");
    EXPECT_EQ(Data().Ruby(), rubies + 50);
    EXPECT_FALSE(game.Shows("and no ads"));
    Relaunch();
    EXPECT_EQ(Data().Ruby(), rubies + 50);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
}

TEST_F(PurchaseTest, PaymentsCutOffBeforeTheSaveAreGrantedOnceAtTheNextStart) {
    OpenMenu();
    const int rubies = Data().Ruby();
    PayAndCrash({"ruby1", "starterpack"});
    EXPECT_EQ(Data().Ruby(), rubies + 150);
    EXPECT_FALSE(StarterOffer::IsOn());

    PayAndCrash({"removeads"});
    EXPECT_EQ(Data().Ruby(), rubies + 150);
    EXPECT_NEAR(Spent(), 1.99 + 1.99 + 2.99, 0.001);
}

TEST_F(PurchaseTest, ARecoveredPurchaseRemovesTheAdsIfItsOfferSaidSo) {
    OpenMenu();
    for (const std::string product : {"ruby1", "shoppack1", "removeads", "starterpack", "unlockpack1", "snackpack"}) {
        Data().SetRemoveAds(false);
        PayAndCrash({product});
        EXPECT_EQ(Data().RemoveAds(), product != "snackpack") << product;
    }
}

TEST_F(PurchaseTest, TheGoldPassThePiggyBankAndAChristmasPackAreRecoveredToo) {
    OpenMenu();
    const int rubies = Data().Ruby();
    Prefs().SetInt("piggy_value", 120);
    PayAndCrash({"goldpass1", "piggy1", "christmas1"});
    Relaunch();
    EXPECT_EQ(Data().Ruby(), rubies + 120 + 140);
    EXPECT_TRUE(Data().GPPurchaseZone(0));
    EXPECT_EQ(Prefs().GetInt(Product("christmas1")), 1);
    EXPECT_EQ(Prefs().GetInt("piggy_value"), 0);
    EXPECT_EQ(Prefs().GetInt("piggy_index"), 1);
    EXPECT_FALSE(game.CanTap("PiggyBank"));

    // The preferences are written just before the save, so a kill can leave the tier moved on and the rubies unpaid.
    Prefs().SetInt("piggy_index", 2);
    PayAndCrash({"piggy2"});
    EXPECT_EQ(Data().Ruby(), rubies + 120 + 140 + 180);
    EXPECT_EQ(Prefs().GetInt("piggy_index"), 2);
}

// The store's ledger is left as it was before the payment was finished, as if its write had failed.
TEST_F(PurchaseTest, APaymentCutOffAfterTheSaveIsNotGrantedOrCountedAgain) {
    OpenRubyPage();
    const int rubies = Data().Ruby();
    const std::filesystem::path ledger = game.DataDir() / "demo_store.json";
    const std::filesystem::path unfinished = game.DataDir() / "unfinished";
    Tap("BuyRuby1");
    DemoAppStore::Instance().Answer(PurchaseResult::Paid);
    std::filesystem::copy(ledger, unfinished);
    game.Wait(0.5);
    std::filesystem::rename(unfinished, ledger);

    Relaunch();
    EXPECT_EQ(Data().Ruby(), rubies + 50);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
    EXPECT_TRUE(DemoAppStore::Instance().PendingTransactions().empty());
}

// The save fails as the goods are granted; then the game is killed, at once or after a save that succeeds: one of the
// game's data, or one of the preferences that takes the data along.
enum class LaterSave { None, OfTheData, OfThePreferences };

class FailedSaveTest : public PurchaseTest, public testing::WithParamInterface<LaterSave> {};

// The price is counted when the goods reach the disk: with that later save, or with the grant at the next start.
TEST_P(FailedSaveTest, APaymentIsCountedOnceWhenItsGoodsAreSaved) {
    OpenRubyPage();
    const int rubies = Data().Ruby();
    const std::filesystem::path unwritable = game.DataDir() / "data.dat.tmp";
    std::filesystem::create_symlink("/dev/full", unwritable);
    Buy("BuyRuby1");
    game.TakeErrors();
    std::filesystem::remove(unwritable);
    EXPECT_EQ(Spent(), 0);
    if (GetParam() == LaterSave::OfTheData) {
        EXPECT_TRUE(Data().SaveData(false));
    } else if (GetParam() == LaterSave::OfThePreferences) {
        Prefs().Save();
    }

    Relaunch();
    EXPECT_EQ(Data().Ruby(), rubies + 50);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
}

std::string NameOf(const testing::TestParamInfo<LaterSave>& test) {
    switch (test.param) {
        case LaterSave::None: return "Killed";
        case LaterSave::OfTheData: return "SavedLater";
        case LaterSave::OfThePreferences: return "PreferencesSavedLater";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, FailedSaveTest,
                         testing::Values(LaterSave::None, LaterSave::OfTheData, LaterSave::OfThePreferences), NameOf);

TEST_F(PurchaseTest, AnOfferThatRunsOutUnderTheSheetIsStillGranted) {
    OpenMenu();
    const int rubies = Data().Ruby();
    ChallengePackController::Instance().InitChallengePack();
    Tap("BuyPack");
    game.Skip(2 * kSecondsPerHour);
    game.Wait(1);
    ASSERT_FALSE(Find<OfferPanel>());
    Tap("ConfirmPurchase");
    game.Wait(0.5);
    EXPECT_EQ(Data().Ruby(), rubies + 60);
}

}  // namespace
}  // namespace zestora
