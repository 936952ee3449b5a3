// The Christmas sale and the Halloween greeting.
#include "engine/scene/Find.h"
#include "events/seasons/ChristmasEventController.h"
#include "events/seasons/ChristmasPackController.h"
#include "playtest/staging/Staging.h"
#include "store/purchase/PurchaseController.h"
#include "tests/events/EventTest.h"

namespace zestora {
namespace {

using namespace std::chrono_literals;

struct SeasonsTest : EventTest {
    // Presses the pack, then the given answer to the purchase prompt. With "CancelPurchase"
    // nothing is bought and the pack stays on sale.
    void Buy(const std::string& pack, const std::string& answer = "ConfirmPurchase") {
        Press(pack);
        Press(answer, 2);
    }
};

TEST_F(SeasonsTest, ChristmasRunsFromDay331ToDay5ForThosePastLevel12) {
    Staging::WinUpTo(game, 1, 11);
    // This date is well inside the season, so only the missing twelfth level can keep the sale
    // shut.
    Staging::SkipTo(game, 2027y / 12 / 24);
    EXPECT_FALSE(ChristmasEventController::IsEventActive());

    Staging::WinUpTo(game, 1, 12);
    // Days are counted within the year, so a leap year shifts the date: day 331 is 27 November in
    // 2027 but 26 November in 2028. The season runs across New Year, and day 5 still belongs to
    // it.
    for (const auto& [day, isActive] : {std::pair{2027y / 11 / 26, false},
                                        {2027y / 11 / 27, true},
                                        {2028y / 1 / 5, true},
                                        {2028y / 1 / 6, false},
                                        {2028y / 11 / 26, true}}) {
        Staging::SkipTo(game, day);
        EXPECT_EQ(ChristmasEventController::IsEventActive(), isActive) << FormatDateTime(Clock::UtcNow());
    }
}

TEST_F(SeasonsTest, TheSaleOpensByItselfOnceARunAndEndsWithItsLastPack) {
    Staging::OpenMenuOn(game, 2027y / 12 / 20);
    EXPECT_TRUE(game.Shows("Until 5 January"));
    const int rubies = Data().Ruby();
    Buy("BuyChristmas1", "CancelPurchase");
    // Works only if the cancelled try left the pack on sale. The rubies below grow by 140 once.
    Buy("BuyChristmas1");
    EXPECT_FALSE(game.CanTap("BuyChristmas1"));
    EXPECT_EQ(Data().Ruby(), rubies + 140);

    Staging::OpenMenuOn(game, 2027y / 12 / 21);
    // The sale does not open by itself a second time in one run, though its button is still there
    // to open it.
    EXPECT_FALSE(game.CanTap("BuyChristmas2"));
    EXPECT_TRUE(game.CanTap("Christmas"));
    // Paid for in a run that ended before the goods were saved.
    PurchaseController::Instance().onRecovered.Emit(kChristmasPacks[2].packSku);

    game.Restart();
    Staging::OpenMenuOn(game, 2028y / 1 / 4);
    // The new run opens the sale again, with the first pack still marked as bought. The third was
    // recovered before the restart, so buying the second leaves none, and the button goes too.
    EXPECT_FALSE(game.CanTap("BuyChristmas1"));
    Buy("BuyChristmas2");
    Press("Close");
    EXPECT_FALSE(game.CanTap("Christmas"));
    EXPECT_EQ(Data().Ruby(), rubies + 140 + 300);
    EXPECT_FALSE(Data().RemoveAds());
}

TEST_F(SeasonsTest, TheSaleCountsDownToItsEndDay) {
    Staging::OpenMenuOn(game, 2020y / 12 / 25);
    EXPECT_TRUE(game.Shows("10d11h 59m"));
    game.Skip(kSecondsPerDay);
    // With the skipped day, these 60 seconds take one day and one minute off 10d11h 59m, which
    // leaves 9d11h 58m.
    game.Wait(60);
    EXPECT_TRUE(game.Shows("9d11h 58m"));
}

TEST_F(SeasonsTest, HalloweenLeadsToThePlayersRestaurant) {
    Staging::OpenMenuOn(game, 2027y / 10 / 24);
    // A week before Halloween there is no button yet.
    EXPECT_FALSE(game.CanTap("Halloween"));
    Staging::OpenMenuOn(game, 2027y / 10 / 31);
    Press("Halloween");
    Press("PlayHalloween", 2);
    // The visit is remembered in the preferences, and the player ends up where the levels tab can
    // be tapped.
    EXPECT_EQ(Prefs().GetInt("is_played_ssevent"), 1);
    EXPECT_TRUE(game.CanTap("LevelsTab"));
}

}  // namespace
}  // namespace zestora
