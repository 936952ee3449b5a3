// The ice-cream truck: its batches on the wall clock, and what rubies buy.
#include "liveops/truck/IceCreamTruck.h"

#include "foundation/data/TimeStamps.h"
#include "tests/liveops/MenuFeatureTest.h"

namespace zestora {
namespace {

using IceCreamTruck::SecondsLeft;
using IceCreamTruck::Stock;

// Plays the truck through its panel: OpenTruck brings up the menu with known rubies and a known
// stock, then the tests tap, move the clock with Skip and compare the saved data with what the
// screen shows. A claimed batch brings five portions up to a stock of twenty, and the next one
// needs four hours at the first level. Rubies end that wait or raise the level. OpenTruck has to
// run first, since the other steps tap controls of the open panel.
class IceCreamTruckTest : public MenuFeatureTest {
protected:
    void OpenTruck(int rubies = 0, int stock = 0) {
        OpenMenuAt(15, rubies);
        Data().GetTutorialData().push_back(102001);
        // Adds the difference to what the player already holds, so the stock ends at exactly the
        // number asked for.
        Data().AddItem(ItemType::IceCream, stock - Stock());
        Tap({"IceCreamTruck"});
        game.Wait(0.5);
    }

    void Skip(double hours) {
        game.Skip(hours * kSecondsPerHour);
        game.Wait(1.1);
    }
};

TEST_F(IceCreamTruckTest, ALockedTruckOnlySaysWhenItUnlocks) {
    OpenMenuAt(3);
    Tap({"IceCreamTruck"});
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows(Data().GetItemUnlockMessage(ItemType::IceCream).Str()));
    EXPECT_FALSE(game.CanTap("TruckInfo"));
}

TEST_F(IceCreamTruckTest, BatchesRipenOnTheClockAlsoWhileTheGameIsClosed) {
    OpenTruck(500);
    DoubleTap("ClaimIceCream");
    EXPECT_EQ(Stock(), 5);
    EXPECT_EQ(Data().Ruby(), 500);

    // The claim started a four-hour wait, so three hours are left after one. Setting the clock
    // back a day must not lengthen the wait.
    Skip(1);
    EXPECT_NEAR(SecondsLeft(), 3 * kSecondsPerHour, 3);
    Skip(-24);
    EXPECT_NEAR(SecondsLeft(), 3 * kSecondsPerHour, 4);

    Data().SaveData(false);
    RestartIntoMenu(2 * kSecondsPerHour);
    EXPECT_NEAR(SecondsLeft(), kSecondsPerHour, 20);
    RestartIntoMenu(kSecondsPerHour);
    Tap({"IceCreamTruck", "ClaimIceCream"});
    EXPECT_EQ(Stock(), 10);
}

TEST_F(IceCreamTruckTest, ABatchIsCutToTheFreeRoom) {
    OpenTruck(0, 18);
    EXPECT_TRUE(game.Shows("+2"));
    Tap({"ClaimIceCream"});
    // Five hours are more than a batch needs, so it is the full stock that keeps the claim away.
    Skip(5);
    EXPECT_TRUE(game.Shows("20/20"));
    EXPECT_FALSE(game.CanTap("ClaimIceCream"));

    // Other gifts may push the stock past twenty. A claim then has negative room and must give 0,
    // not take ten away.
    Data().AddItem(ItemType::IceCream, 10);
    EXPECT_EQ(IceCreamTruck::Claim(), 0) << "the walkthrough claims in any state";
    EXPECT_EQ(Stock(), 30);
}

TEST_F(IceCreamTruckTest, RubiesEndTheWait) {
    OpenTruck(60);
    Tap({"ClaimIceCream"});
    // The prices fit one ruby plus one for each full 144 seconds: 143 gives 0 + 1, 144 gives 1 + 1
    // and 14400 gives 100 + 1. The last round leaves the full four hours running for the steps
    // below.
    for (const auto& [seconds, price] : {std::pair{143, 1}, {144, 2}, {14400, 101}}) {
        Data().SetIceCreamDuration(seconds);
        EXPECT_EQ(IceCreamTruck::FinishPrice(), price);
    }
    Skip(0.01);
    Tap({"FinishIceCream"});
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("FinishIceCream")) << "the pop-up about the missing rubies lies on top";
    EXPECT_EQ(Data().Ruby(), 60);
    Tap({"Close"});

    // A little under 7200 seconds are left, which is 49 full steps and so 50 rubies: 60 - 50 = 10.
    // The stock stays at 5 because the finished batch still has to be claimed.
    Skip(2);
    Tap({"FinishIceCream"});
    EXPECT_EQ(Data().Ruby(), 10);
    EXPECT_EQ(Stock(), 5);
    EXPECT_TRUE(game.Until("ClaimIceCream"));
}

TEST_F(IceCreamTruckTest, UpgradesLeadToLevelEight) {
    OpenTruck(900);
    DoubleTap("UpgradeTruck");
    EXPECT_EQ(Data().Ruby(), 750);
    EXPECT_EQ(Data().IceCreamLevel(), 1);

    // The stored level counts from zero, so the upgrade from 6 shows as LV.8. It costs the
    // remaining 750 rubies.
    Data().SetIceCreamLevel(6);
    Data().SaveData(false);
    RestartIntoMenu();
    Tap({"IceCreamTruck", "UpgradeTruck"});
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_NEAR(SecondsLeft(), 8100, 2);
    ASSERT_TRUE(game.Until("TruckInfo"));
    EXPECT_TRUE(game.Shows("LV.8"));
    EXPECT_TRUE(game.Shows("Max"));
    EXPECT_FALSE(game.CanTap("UpgradeTruck"));
}

}  // namespace
}  // namespace zestora
