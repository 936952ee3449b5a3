// The windows of the timed offers, on a moved clock.
#include "store/offers/ChallengePackController.h"
#include "store/offers/PacksLogicController.h"
#include "store/offers/StarterPackController.h"
#include "store/purchase/OfferParts.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

// Moves the game's clock through the life of the timed offers: the rotating packs, the starter
// pack, the two milestone offers and the pop-ups that open unasked. The tests skip hours, then
// reopen the menu or ask the offer's controller what is live now. Skips add up within a test, so
// each step starts from the time the one before it reached.
class OffersTest : public StoreFixture {
protected:
    void SkipHours(double hours) { game.Skip(hours * kSecondsPerHour); }

    // Asking also moves the rotation on if the live pack has run out. Product("") is the bare
    // prefix of the product ids, so cutting its length leaves the short name.
    static std::string LivePack(int playerClass) {
        const auto offer = AdvancePackRotation(playerClass);
        return offer ? offer->productId.substr(Product("").size()) : "none";
    }
};

TEST(OfferTime, LeavesOutZeroHoursAndStopsAtZero) {
    EXPECT_EQ(OfferTime(303), "5m 3s");
    // 7503 is 2 * 3600 + 5 * 60 + 3. The hours appear only when there are some, while minutes are
    // written even at zero.
    EXPECT_EQ(OfferTime(7503), "2h 5m 3s");
    EXPECT_EQ(OfferTime(-70), "0m 0s");
}

TEST_F(OffersTest, RotationGoesThroughBothSlotsAndComesRound) {
    Staging::LoadSave(game);
    EXPECT_EQ(LivePack(0), "none");
    EXPECT_EQ(LivePack(5), "banquetpack");
    // A pack lasts 24 hours, its sales 12 and 6.
    const std::pair<double, const char*> steps[] = {
        {0, "snackpack"},    {23.9, "snackpack"},       {0.2, "snackpacksale1"},   {12.1, "snackpacksale2"},
        {6.1, "picnicpack"}, {24.1, "picnicpacksale1"}, {12.1, "picnicpacksale2"}, {6.1, "snackpack"}};
    // The hours are gaps, not totals: 23.9 is still inside the first 24, and 0.2 more makes 24.1,
    // which brings the first sale. The later gaps each pass their limit by 0.1.
    for (const auto& [hours, live] : steps) {
        SkipHours(hours);
        EXPECT_EQ(LivePack(1), live);
    }
}

TEST_F(OffersTest, BuyingARotatingPackSkipsItsSales) {
    OpenMenu();
    Tap("RotatingPack");
    Buy("BuyPack");
    EXPECT_FALSE(Find<OfferPanel>());
    SkipHours(25);
    // After 25 hours an unbought snackpack would be at its first sale, as in the rotation test.
    EXPECT_EQ(LivePack(1), "picnicpack");
}

TEST_F(OffersTest, StarterPackDeepensItsSaleAndReturnsUntilBought) {
    OpenMenu(6);
    EXPECT_FALSE(game.CanTap("StarterPack"));

    // 47.9 hours keep the first tag and 0.2 more pass the 48 hour mark, which deepens it. Spending
    // 0.1 then hides the button, though CanDisplayPack stays true, and a day later the offer is
    // back at its first tag.
    const struct {
        double hours;
        float spent;
        const char* tag;
    } steps[] = {{0, 0, "80%"}, {47.9, 0, "80%"}, {0.2, 0, "90%"}, {0, 0.1f, nullptr}, {24, 0.1f, "80%"}};
    for (const auto& step : steps) {
        SkipHours(step.hours);
        SetSpent(step.spent);
        OpenMenu(7);
        EXPECT_TRUE(StarterPackController::CanDisplayPack());
        EXPECT_EQ(game.CanTap("StarterPack"), step.tag != nullptr);
        EXPECT_TRUE(!step.tag || game.Shows(step.tag)) << step.hours;
    }

    Tap("StarterPack");
    Buy("BuyPack");
    EXPECT_FALSE(game.CanTap("StarterPack"));
    SkipHours(100);
    OpenMenu();
    EXPECT_FALSE(StarterPackController::CanDisplayPack());
}

TEST_F(OffersTest, AClockSetBackAddsNoTimeToACountdown) {
    OpenMenu();
    SkipHours(-300);
    OpenMenu();
    for (const auto& [button, fullTime] : {std::pair{"StarterPack", "48h 0m 0s"}, {"RotatingPack", "24h 0m 0s"}}) {
        EXPECT_TRUE(game.Shows(fullTime)) << button;
        Tap(button);
        game.Wait(0.5);
        // One text is the countdown on the menu button and the other is in the opened panel, which
        // may put words before the time, hence ends_with.
        EXPECT_EQ(std::ranges::count_if(game.Texts(), [&](const auto& text) { return text.ends_with(fullTime); }), 2);
        Tap("Close");
    }
}

TEST_F(OffersTest, MilestoneWindowsLastToTheSecond) {
    Staging::LoadSave(game);
    for (const auto& [offer, length] : {std::pair{kChallengeBoxOffer, 3600}, {kUnlockRestaurantOffer, 7200}}) {
        EXPECT_FALSE(offer.IsOpen());
        offer.Open();
        // The last second belongs to the window: open at 3600, closed at 3601.
        game.Skip(length);
        EXPECT_TRUE(offer.IsOpen());
        game.Skip(1);
        EXPECT_FALSE(offer.IsOpen());
    }
}

TEST_F(OffersTest, MilestonePanelCallsBackWhenItRunsOutButNotWhenBought) {
    OpenMenu();
    auto& packs = ChallengePackController::Instance();
    int calls = 0;
    kChallengeBoxOffer.Open();
    packs.OnClickChallengeBtn().callBack = [&] { ++calls; };
    SkipHours(1.1);
    game.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.CanTap("ChallengePack"));

    SetSpent(6);
    kUnlockRestaurantOffer.Open();
    Tap("UnlockPack");
    Find<OfferPanel>()->callBack = [&] { ++calls; };
    Buy("BuyPack");
    // The callback count must stay at 1, since buying closes the panel without calling back.
    EXPECT_NEAR(Spent(), 6 + 14.99, 0.001);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.CanTap("UnlockPack"));
}

TEST_F(OffersTest, UnaskedOffersRestTwelveHoursOrSixWithoutEnergy) {
    OpenMenu();
    const auto opened = [this]() -> std::string {
        game.Wait(1);
        PacksLogicController::Instance().CheckAndOpenPackPanel();
        const char* which = Find<StarterPackPanelController>() ? "starter"
                            : Find<PackPanelController>()      ? "pack"
                                                               : "none";
        // The panel is closed at once so that the next call finds only what it opened itself.
        if (auto* panel = Find<OfferPanel>()) panel->CloseAtOnce();
        return which;
    };
    EXPECT_EQ(opened(), "starter");
    EXPECT_EQ(opened(), "pack");
    EXPECT_EQ(opened(), "none");
    // Seven hours fall short of the usual twelve but are past the six that apply at zero energy,
    // so only the energy changes the answer below.
    SkipHours(7);
    EXPECT_EQ(opened(), "none");
    Data().SetEnergyTimeStamp(UtcStamp());
    Data().SetEnergy(0);
    EXPECT_EQ(opened(), "starter");
}

}  // namespace
}  // namespace zestora
