/*
 * Checks how energy returns with time, how unlimited energy runs out, and what a refill or a video
 * gives. HoldEnergy stores an amount with the present time as its stamp, and the tests then either
 * restart the game after a while or let time pass in the open menu. One energy takes thirty
 * minutes and five are the most that waiting gives.
 */
#include "foundation/data/TimeStamps.h"
#include "menu/energy/EnergyController.h"
#include "tests/menu/HubFixture.h"

namespace zestora {
namespace {

using testing::ContainsRegex;

class EnergyTest : public HubFixture {
protected:
    void HoldEnergy(int energy) {
        Data().GetGameData().energy = energy;
        // The wait starts now, and the save lets a restarted game find both values.
        Data().SetEnergyTimeStamp(UtcStamp());
        Data().SaveData(false);
    }

    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        SkipIntroductions();
        OpenStreet();
    }
};

TEST_F(EnergyTest, CountsTheTimeThatTheGameWasClosed) {
    // One energy per 1800 seconds, in whole steps: 1900 adds one, 4000 adds two and 36000 would
    // add twenty but stops at five. A clock set back takes steps away: -4000 turns 3 into 1, and 1
    // cannot fall below 0.
    const struct {
        int energy, secondsClosed, expected;
    } cases[] = {{3, 1000, 3}, {3, 1900, 4}, {3, 4000, 5}, {0, 36000, 5}, {3, -1000, 3}, {3, -4000, 1}, {1, -36000, 0}};
    for (const auto& c : cases) {
        HoldEnergy(c.energy);
        ComeBackAfter(c.secondsClosed);
        EXPECT_EQ(Data().Energy(), c.expected) << c.energy << " energy, closed for " << c.secondsClosed;
    }
}

TEST_F(EnergyTest, ComesBackWhileTheMenuIsOpenAndAClockSetBackRestartsTheWait) {
    HoldEnergy(0);
    OpenStreet();
    const auto pass = [this](double seconds) {
        game.Skip(seconds);
        game.Wait(1.1);
    };
    pass(1700);
    EXPECT_THAT(Hud("Energy"), ContainsRegex("01:3. 0"));
    pass(100);
    EXPECT_EQ(Data().Energy(), 1);
    EXPECT_FALSE(game.CanTap("BuyEnergy"));

    // In the open menu a clock set back costs no energy, only the waiting done so far. The 3700
    // seconds after it then hold two full steps: 1 + 2 = 3.
    pass(-10000);
    EXPECT_THAT(Hud("Energy"), ContainsRegex("(30:00|29:59) 1"));
    pass(3700);
    EXPECT_EQ(Data().Energy(), 3);
    pass(36000);
    EXPECT_EQ(Hud("Energy"), "Full 5");
}

TEST_F(EnergyTest, UnlimitedEnergyRunsDownOpenOrClosed) {
    HoldEnergy(0);
    OpenStreet();
    Menu().StopEnergyTimers();
    // Counted in minutes: the display stands just under 150:00 after a second and a half.
    Data().AddUnlimitedEnergy(150);
    Menu().PlayUnlimitedEnergyEffect();
    game.Wait(1.5);
    EXPECT_THAT(Hud("Energy"), testing::MatchesRegex("149:5."));
    EXPECT_FALSE(game.CanTap("BuyEnergy"));

    // Ten hours use up the 150 minutes, and the ordinary energy has refilled from 0 meanwhile.
    ComeBackAfter(10 * kSecondsPerHour);
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 0);
    EXPECT_EQ(Hud("Energy"), "Full 5");
}

TEST_F(EnergyTest, ARefillCostsFortyRubiesOnceAndWithoutThemOpensTheShop) {
    HoldEnergy(0);
    Data().SetRuby(39);
    OpenStreet();
    ASSERT_TRUE(game.TapWhenReady("BuyEnergy"));
    ASSERT_TRUE(game.TapWhenReady("Refill"));
    game.Wait(0.6);
    EXPECT_FALSE(game.CanTap("Refill"));
    EXPECT_EQ(Data().Energy(), 0);

    Data().SetRuby(100);
    game.Back();
    ASSERT_TRUE(game.TapWhenReady("Refill"));
    // A second tap right after the first must not pay again: 100 - 40 = 60, not 20.
    game.Tap("Refill");
    game.Wait(1.5);
    EXPECT_EQ(Data().Ruby(), 60);
    EXPECT_EQ(Hud("Energy"), "Full 5");
}

TEST_F(EnergyTest, AVideoGivesOne) {
    HoldEnergy(0);
    OpenStreet();
    ASSERT_TRUE(game.TapWhenReady("BuyEnergy"));
    ASSERT_TRUE(game.TapWhenReady("EnergyVideo"));
    // The result of the wait is not checked here; if no energy comes within 40 seconds, the next
    // line fails.
    game.WaitFor([] { return Data().Energy() > 0; }, 40);
    EXPECT_EQ(Data().Energy(), 1);
}

}  // namespace
}  // namespace zestora
