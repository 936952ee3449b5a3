// A level about to be lost, and a player with too few rubies to go on.
#include "playtest/staging/StagedLevel.h"
#include "store/offers/ChallengePackController.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

// Puts a player who is one ruby short of a continue into a level that runs out of time, then
// checks what the continue button leads to. RunOutOfTime brings the game to that button, and
// ExpectAndClose checks one offer and closes it, which lets the next one open. The tests leave
// that chain by closing every offer, buying rubies, watching a video or buying a pack.
class OfferRotationTest : public StoreFixture {
protected:
    void RunOutOfTime(int levelsWon) {
        WinLevelsUpTo(game, levelsWon);
        PlayerClassifyController::Instance().LoadData();
        // A continue costs 40 rubies here, so 39 is the largest balance that still brings up the
        // offers.
        Data().SetRuby(39);
        Data().ClaimFree(ItemType::Add_Seconds);
        StagedLevel{.limitKind = LimitKind::Seconds, .limit = 3}.Open(game);
        ASSERT_TRUE(game.Until("BuyItem", 30));
    }

    void ExpectAndClose(const std::string& text) {
        game.Wait(0.7);
        EXPECT_TRUE(game.Shows(text)) << text;
        Tap("Close");
    }
};

TEST_F(OfferRotationTest, ClosingEachOfferOpensTheNextAndThenItStartsOver) {
    RunOutOfTime(7);
    kChallengeBoxOffer.Open();
    kUnlockRestaurantOffer.Open();
    Tap("BuyItem");
    for (const char* offer : {"Only once", "Champion Pack", "Grand Opening", "More offers", "2 to 4 rubies"}) {
        ExpectAndClose(offer);
    }
    Tap("BuyItem");
    ExpectAndClose("Only once");
    EXPECT_EQ(Data().Ruby(), 39);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(OfferRotationTest, RubiesFromTheShopEndTheRotationAndBuyTheContinue) {
    RunOutOfTime(5);
    Tap("BuyItem");
    Buy("BuyRuby1");
    Tap("Close");
    Tap("BuyItem");
    game.Wait(0.5);
    // 39 rubies and the 50 bought make 89, and the continue takes 40, leaving 49.
    EXPECT_EQ(Data().Ruby(), 39 + 50 - 40);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OfferRotationTest, TheFreeVideoPaysStraightIntoTheSave) {
    RunOutOfTime(5);
    Tap("BuyItem");
    ExpectAndClose("More offers");
    Tap("WatchFreeVideo");
    WatchToTheEnd();
    EXPECT_GE(Data().Ruby(), 41);
    EXPECT_TRUE(game.CanTap("BuyItem"));
}

TEST_F(OfferRotationTest, AContinueThatCameInAPackIsNotPaidForAgain) {
    RunOutOfTime(5);
    kChallengeBoxOffer.Open();
    Tap("BuyItem");
    Buy("BuyPack");
    EXPECT_FALSE(game.CanTap("BuyItem"));
    Tap("UseItem");
    // The pack adds its 60 rubies and the 39 stay whole, because the continue used the pack's own
    // item.
    EXPECT_EQ(Data().Ruby(), 39 + 60);
}

}  // namespace
}  // namespace zestora
