/*
 * Follows the Gold Pass from stars to levels, from levels to rewards, and through its time limit
 * and zones. Stars and purchases go in through BattlePassDataController, the level and the claims
 * are kept in the player's data, and GoldPassGate decides how long the pass runs and which zone is
 * current. The tests set the level directly where they need one, then open the menu and claim
 * through the panel.
 */
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "platform/storage/Record.h"
#include "store/purchase/PurchaseController.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

struct GoldPass : RewardsFixture {
    static BattlePassDataController& Pass() { return BattlePassDataController::Instance(); }
};

TEST_F(GoldPass, StarsRaiseTheLevelByItsBandAndLightTheDot) {
    struct Case {
        int level, stars, levelAfter, starsAfter;
    };
    OpenMenu();
    // Levels 10, 20, 30 and 39 rise with their third, fifth, seventh and ninth star. Level 40 is
    // the last, so a star there only empties the count. In the last case 7 stars and one more are
    // far above what level 5 needs, yet it rises by a single level and the surplus is dropped.
    for (const Case c : {Case{0, 1, 0, 2},
                         {10, 2, 11, 0},
                         {11, 2, 11, 3},
                         {20, 4, 21, 0},
                         {30, 6, 31, 0},
                         {31, 7, 31, 8},
                         {39, 8, 40, 0},
                         {40, 8, 40, 0},
                         {5, 7, 6, 0}}) {
        SCOPED_TRACE(c.level);
        Data().SetLevelGoldPass(c.level);
        Prefs().SetInt(GoldPassGate::kStarsKey, c.stars);
        Pass().AddStar();
        EXPECT_EQ(Data().LevelGoldPass(), c.levelAfter);
        EXPECT_EQ(Pass().Stars(), c.starsAfter);
        EXPECT_EQ(HasDot("GoldPass"), c.levelAfter > c.level);
        // Opening the pass puts the dot out, so that the next case starts without one.
        Tap({"GoldPass", "Close"});
    }
}

TEST_F(GoldPass, AWonLevelBringsAStar) {
    // The won level brings the third star, which lifts the pass from level 0 to 1.
    Prefs().SetInt(GoldPassGate::kStarsKey, 2);
    Staging::ReturnFromWin(game, 1, 16);
    EXPECT_TRUE(game.Shows("1/40"));
}

TEST_F(GoldPass, RewardsArePaidOnceAndTheVipTrackOpensWithThePurchase) {
    // Level 2 opens the first two rows, so ClaimFree1 has something to give and ClaimFree3 does
    // not.
    Data().SetLevelGoldPass(2);
    OpenMenu();
    const int gold = Data().Gold();
    Tap({"GoldPass", "ClaimFree1", "Claim"});
    EXPECT_EQ(Data().Gold(), gold + 100);
    EXPECT_FALSE(game.CanTap("ClaimFree1"));
    EXPECT_FALSE(game.CanTap("ClaimFree3"));
    Tap({"Vip1"});
    EXPECT_TRUE(game.Shows("Buy Gold Pass to get this item."));

    Tap({"UnlockVip1", "BuyGoldPass", "CancelPurchase"});
    // A cancelled purchase must leave the VIP track closed, and the same button has to work again
    // afterwards.
    EXPECT_FALSE(Pass().IsBought());
    Tap({"BuyGoldPass", "ConfirmPurchase", "ClaimVip1", "Claim"});
    EXPECT_TRUE(HasDot("Profile"));
    // Read from the file, not from memory, because the kill below leaves only what has been
    // written.
    const auto copy = SaveFile("goldpass.dat").Load<BattlePassData>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(ToJson(copy->ClaimedDatas), R"([{"BPLevel":1,"IsClaimedVIP":true,"IsClaimedFree":true}])");

    game.Kill();
    game.Launch();
    OpenMenu();
    Tap({"Profile", "FramesTab", "Frame1", "Close", "GoldPass"});
    EXPECT_EQ(Prefs().GetInt("frame_select_count"), 1);
    EXPECT_TRUE(game.Until("ClaimVip2"));
    EXPECT_FALSE(game.CanTap("ClaimVip1"));
    EXPECT_FALSE(game.CanTap("GetGoldPass"));
}

TEST_F(GoldPass, TheListGlidesToTheFirstRewardThatWaits) {
    for (const int level : {2, 22, 40}) {
        SCOPED_TRACE(level);
        Data().SetLevelGoldPass(level);
        // Marks the free rewards of the rows below this level as claimed, so the row of the level
        // itself is the only free one waiting. For level 22 that fills the list up to row 21.
        auto& claims = Data().GetBattlePassData().ClaimedDatas;
        while (std::ssize(claims) < level - 1) claims.push_back({static_cast<int>(claims.size()) + 1, false, true});
        OpenMenu();
        EXPECT_TRUE(Pass().CheckCanClaimBPE());
        Tap({"GoldPass"});
        // Gives the list time to glide. For level 40 the claim button lies at the far end.
        game.Wait(3);
        Tap({"ClaimFree" + std::to_string(level), "Claim", "Close"});
        EXPECT_FALSE(Pass().CheckCanClaimBPE());
    }
    EXPECT_NE(Pass().GetBattlePassLevelData(40), nullptr);
    EXPECT_EQ(Pass().GetBattlePassLevelData(41), nullptr);
}

TEST_F(GoldPass, RunsForTwentyDaysOfTheClock) {
    OpenMenu();
    const auto leave = [this](double seconds) {
        // Skips the difference, so exactly the given seconds are left whatever the clock showed
        // before. The two frames let the label catch up.
        game.Skip(GoldPassGate::SecondsLeft() - seconds);
        game.Frames(2);
    };
    Tap({"GoldPass"});
    // The extra 30 seconds keep the frames that follow from tipping the label to the minute below.
    leave(kSecondsPerDay + 2 * kSecondsPerHour + 30);
    EXPECT_TRUE(game.Shows("1d 2h 0m "));
    leave(45 * kSecondsPerMinute + 30);
    EXPECT_TRUE(game.Shows("45m "));
    // Below an hour the label must drop the hours altogether, not show them as zero.
    EXPECT_FALSE(game.Shows("h 45m"));

    // About 45 minutes were left, so an hour later the pass is over and a star is refused. Set
    // back by a day, the clock stands before the end again and the pass can be bought.
    RestartIntoMenu(kSecondsPerHour);
    EXPECT_FALSE(Pass().AddStar());
    Tap({"GoldPass"});
    EXPECT_TRUE(game.Shows("Gold Pass Time Out!"));
    RestartIntoMenu(-kSecondsPerDay);
    Tap({"GoldPass"});
    EXPECT_TRUE(game.CanTap("GetGoldPass"));
}

TEST_F(GoldPass, EachZoneHasItsOwnPass) {
    Data().SetLevelGoldPass(1);
    OpenMenu();
    Tap({"GoldPass", "Info", "Ok", "Claim"});
    EXPECT_TRUE(Pass().IsClaimedBPE(1, BPType::Free));

    // Claims and purchases are kept apart by zone: row 1, claimed in the first zone, is open again
    // in the next two, and the purchase made in zone 1 does not count in zone 2.
    for (const int zone : {1, 2}) {
        SCOPED_TRACE(zone);
        ASSERT_TRUE(GoldPassGate::AdvanceTo(zone));
        ASSERT_EQ(Pass().Rows().size(), 40u);
        EXPECT_EQ(Pass().Rows().front().Free.Entry(), RewardEntry(kGoldId, 200));
        EXPECT_FALSE(Pass().IsClaimedBPE(1, BPType::Free));
        EXPECT_FALSE(Pass().IsBought());
        // A recovered purchase reports only its product, so it is credited to the zone that is
        // current at that moment.
        PurchaseController::Instance().onRecovered.Emit("com.pellix.zestora.goldpass2");
        EXPECT_TRUE(Pass().IsBought());
    }
    EXPECT_FALSE(Data().GPPurchaseZone(0));
    OpenMenu();
    EXPECT_TRUE(game.Shows("40/40")) << "the first zone is on view";
}

TEST(GoldPassTables, RewardKeys) {
    // Key 10 does not pay its value as it stands: 4 becomes 60 of unlimited energy, while key 11
    // takes the 2 as a plain quantity. An unknown key gives no reward, but a value that is no
    // number is refused on loading.
    EXPECT_EQ((KeyValue{"10", "4"}.Entry()), RewardEntry(kUnlimitedEnergyId, 60));
    EXPECT_EQ((KeyValue{"11", "2"}.Entry()), RewardEntry(ItemType::IceCream, 2));
    EXPECT_EQ((KeyValue{"12", "2"}.Entry()), std::nullopt);
    EXPECT_THROW(FromJson<KeyValue>(R"({"Key": "1", "Value": "lots"})"), RecordError);
}

}  // namespace
}  // namespace zestora
