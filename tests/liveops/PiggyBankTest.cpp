// The piggy bank in the main menu: its timers and its purchase.
#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/piggy/PiggyBreakShow.h"
#include "platform/Preferences.h"
#include "store/purchase/IAPSilentProcesser.h"
#include "tests/liveops/MenuFeatureTest.h"

namespace zestora {
namespace {

using PiggyBankSavings::Value;

// Moves the bank through its life by setting the clock and by buying it. Apart from the first
// test, they plant a sum and a tier in the preferences through OpenMenuWith, which writes them
// before the menu opens on them. A bank that is not full empties after a day and a full one after
// two hours; a purchase pays rubies, removes the ads and holds the next tier back for a day.
// ConfirmPurchase needs the store's sheet to be open already.
class PiggyBankTest : public MenuFeatureTest {
protected:
    static int Tier() { return Preferences::Instance().GetInt("piggy_index"); }

    void OpenMenuWith(int rubiesInBank, int tier = 0) {
        Preferences::Instance().SetInt("piggy_value", rubiesInBank);
        Preferences::Instance().SetInt("piggy_index", tier);
        OpenMenuAt(15);
    }

    void Skip(double hours) {
        game.Skip(hours * kSecondsPerHour);
        game.Wait(2.1);
    }

    void ConfirmPurchase() {
        Tap({"ConfirmPurchase"});
        // Returns as soon as the show exists, so a test can end the game while it is still
        // running.
        ASSERT_TRUE(game.WaitFor([] { return Find<PiggyBreakShow>() != nullptr; }));
    }
};

TEST_F(PiggyBankTest, ItAppearsWithTheFirstWinOfLevel7) {
    OpenMenuAt(6);
    EXPECT_FALSE(game.CanTap("PiggyBank"));
    Staging::ReturnFromWin(game, 1, 7);
    EXPECT_NEAR(PiggyBankSavings::SecondsLeft(), kSecondsPerDay, 10);
    RestartIntoMenu();
    EXPECT_TRUE(game.Until("PiggyBank"));
}

TEST_F(PiggyBankTest, BelowItsMinimumItCannotBeBoughtAndAfterADayItEmpties) {
    OpenMenuWith(79);
    Tap({"PiggyBank"});
    game.Wait(0.5);
    game.Tap("BuyPiggyBank");
    EXPECT_FALSE(game.Until("ConfirmPurchase", 1));
    Tap({"Close"});

    // The time left is capped at one day, but the deadline itself stays. The clock then stands at
    // -100 + 123 = 23 hours, and the bank still holds its 79. Had the day started anew at the
    // set-back, 123 hours would have emptied it.
    Skip(-100);
    EXPECT_EQ(PiggyBankSavings::SecondsLeft(), kSecondsPerDay);
    Skip(123);
    EXPECT_EQ(Value(), 79);
    Skip(1);
    EXPECT_EQ(Value(), 0);
}

TEST_F(PiggyBankTest, AFullBankWaitsTwoHours) {
    OpenMenuWith(130);
    RestartIntoMenu(1.9 * kSecondsPerHour);
    Tap({"PiggyBank"});
    EXPECT_TRUE(game.Until("BuyPiggyBank"));
    // With the 1.9 hours before, this completes the two hours of a full bank.
    Skip(0.1);
    EXPECT_FALSE(game.CanTap("BuyPiggyBank"));
    EXPECT_EQ(Value(), 0);
}

TEST_F(PiggyBankTest, APurchaseIsStoredBeforeItsShowAndTheNextTierComesADayLater) {
    OpenMenuWith(130);
    Tap({"PiggyBank", "BuyPiggyBank"});
    ConfirmPurchase();
    // Killed during the show, so the rubies and the removed ads can only come from what was stored
    // before it. The payment is 120, the tier's capacity, although 130 was planted.
    game.Kill();
    game.Launch();
    OpenMenu();
    EXPECT_EQ(Data().Ruby(), 120);
    EXPECT_TRUE(Data().RemoveAds());
    EXPECT_FALSE(PiggyBankSavings::AddWinBonus());

    // The sum of the jumps counts: -48 + 71.9 = 23.9 hours after the purchase the bank is still
    // away, and 0.2 hours more bring it back, empty and with room for 180.
    for (const double hours : {-48.0, 71.9}) {
        RestartIntoMenu(hours * kSecondsPerHour);
        EXPECT_FALSE(game.CanTap("PiggyBank"));
    }
    RestartIntoMenu(0.2 * kSecondsPerHour);
    EXPECT_TRUE(game.Until("PiggyBank"));
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(PiggyBankSavings::Capacity(), 180);
    EXPECT_TRUE(PiggyBankSavings::AddWinBonus());
}

TEST_F(PiggyBankTest, ABankThatRunsOutUnderTheStoresSheetIsStillPaid) {
    OpenMenuWith(1500, 9);
    Tap({"PiggyBank", "BuyPiggyBank"});
    // More than a day passes with the sheet open, so the bank's time is over before the purchase
    // is confirmed.
    Skip(25);
    ConfirmPurchase();
    EXPECT_EQ(Data().Ruby(), 1500);
    EXPECT_EQ(Tier(), 9);
}

TEST_F(PiggyBankTest, APurchaseFinishedByTheStorePaysTheCapacityAndMovesOn) {
    OpenMenuWith(100);
    const auto table = FirebaseServiceController::Instance().GetPiggyBankData().Read<PiggyBankData>();
    ASSERT_TRUE(table);
    // Each purchase moves the bank to the next tier, so the product is asked for anew and the
    // table has to be in tier order. The first round pays the tier's full capacity, not the 100 in
    // the bank.
    for (const PiggyBank& tier : table->piggyBanks) {
        const int rubies = Data().Ruby();
        IAPSilentProcesser::ProcessPurchase(PiggyBankSavings::ProductId());
        EXPECT_EQ(Data().Ruby(), rubies + tier.maxValue);
    }
    EXPECT_EQ(Value(), 0);
    EXPECT_TRUE(Data().RemoveAds());
}

}  // namespace
}  // namespace zestora
