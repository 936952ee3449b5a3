// The shop's pages and boosters, and the free videos around it, by taps.
#include "foundation/config/LevelDataController.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeCoinPanelController.h"
#include "store/videos/NoAdsPanelController.h"
#include "tests/store/StoreFixture.h"

namespace zestora {
namespace {

// Taps through the shop's pages, its boosters and the free videos offered in the shop and the
// menu, checking balances and which buttons can be tapped. The tests set rubies, spending or the
// passed level directly, open the page anew so that it reflects them, and use up video quotas
// through the ads controller rather than by watching each one.
class ShopTest : public StoreFixture {
protected:
    void OpenRubyPage() {
        Tap("Shop");
        Tap("RubiesTab");
        game.Wait(0.5);
    }

    void Close() {
        game.Back();
        game.Wait(0.5);
    }
};

TEST_F(ShopTest, FirstBoostersAreFreeAndLaterOnesCostRubies) {
    OpenMenu(10);
    const int cost = Data().GetItemCost(ItemType::Double_Coin);
    // The first tap is free, the second takes the cost and leaves 4, and the third falls short by
    // cost - 4, the number looked for below.
    Data().SetRuby(cost + 4);
    Tap("Shop");
    Tap("BuyBooster110000");
    EXPECT_EQ(Data().Ruby(), cost + 4);
    Tap("BuyBooster110000");
    EXPECT_EQ(Data().Ruby(), 4);
    EXPECT_FALSE(game.CanTap("BuyBooster130000"));

    Tap("BuyBooster110000");
    // Still 6: the two successful taps gave the boosters and the refused one added nothing.
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 6);
    EXPECT_EQ(std::ranges::count(game.Texts(), std::to_string(cost - 4)), 1);
    Tap("GoToShop");
    EXPECT_TRUE(game.Until("BuyRuby1"));
}

TEST_F(ShopTest, RubyPageFollowsTheClassAndTheStarterPackTakesItsFirstCard) {
    OpenMenu(5);
    // The spending picks the card: 20 gives the third pack, 1 the second and 0 the first. The page
    // is closed and reopened each time to pick up the new value.
    for (const auto& [spent, card] : {std::pair{20.f, "BuyShoppack3"}, {1.f, "BuyShoppack2"}, {0.f, "BuyShoppack1"}}) {
        SetSpent(spent);
        OpenRubyPage();
        EXPECT_TRUE(game.CanTap(card)) << card;
        Close();
    }
    OpenMenu(7);
    OpenRubyPage();
    EXPECT_FALSE(game.CanTap("BuyShoppack1"));
    Buy("BuyStarterpack");
    // Buying the starter pack gives the first card back to the ordinary pack.
    EXPECT_TRUE(game.Until("BuyShoppack1", 1));
}

TEST_F(ShopTest, VideoCardPaysCoolsDownAndRunsOutForTheDay) {
    OpenMenu();
    Data().SetRuby(0);
    OpenRubyPage();
    Tap("WatchRubyVideo");
    // Closing the ad early earns nothing, so no claim appears and the card can be tapped again at
    // once.
    Tap("CloseAd");
    EXPECT_FALSE(game.Until("Claim", 1));
    Tap("WatchRubyVideo");
    WatchToTheEnd();
    Tap("Claim");
    EXPECT_TRUE(Data().Ruby() >= 2 && Data().Ruby() <= 4);

    game.Skip(80);
    OpenRubyPage();
    EXPECT_TRUE(game.CanTap("BuyRemoveads"));
    Tap("MoreOffers");
    game.Frames(2);
    // The 80 seconds and the short waits leave between 3:30 and 3:39, so the last digit is left
    // out of the match. Skipping 220 more runs past the end.
    EXPECT_TRUE(game.Shows("00:03:3"));
    EXPECT_FALSE(game.CanTap("WatchRubyVideo"));
    game.Skip(220);
    EXPECT_TRUE(game.Until("WatchRubyVideo", 1));

    game.SetOffline(true);
    game.Frames(2);
    EXPECT_TRUE(game.Shows("No Video"));
    while (Ads().GetRemainQuota(Placement::kShopRuby) > 0) Ads().OnWatchAdsCompleted(Placement::kShopRuby);
    game.Frames(2);
    EXPECT_TRUE(game.Shows("Tomorrow"));
}

TEST_F(ShopTest, MenuVideoButtonGoesWithItsLastViewAndIsBackTheNextDay) {
    OpenMenu(1);
    EXPECT_FALSE(game.CanTap("FreeRubies"));
    OpenMenu(2);
    while (Ads().GetRemainQuota(Placement::kMenuRuby) > 1) Ads().OnWatchAdsCompleted(Placement::kMenuRuby);
    // One view is left at this point, so the video watched next is the last of the day and takes
    // the button with it.
    Data().SetRuby(0);
    Tap("FreeRubies");
    WatchToTheEnd();
    Tap("Claim");
    EXPECT_GE(Data().Ruby(), 2);
    EXPECT_FALSE(game.Until("FreeRubies", 1));

    game.Skip(kSecondsPerDay);
    OpenMenu(2);
    EXPECT_TRUE(game.CanTap("FreeRubies"));
}

TEST_F(ShopTest, FreeCoinsArePaidOnceThroughTheRewardPopUp) {
    OpenMenu();
    const int gold = Data().Gold();
    ASSERT_TRUE(FreeCoinPanelController::Spawn(240));
    Tap("WatchFreeVideo");
    WatchToTheEnd();
    Tap("Claim");
    EXPECT_EQ(Data().Gold(), gold + 240);
    EXPECT_FALSE(FreeCoinPanelController::Spawn(240));
}

TEST_F(ShopTest, NoAdsOfferComesOnceAfterAnEvenNumberOfInterstitials) {
    OpenMenu();
    LevelDataController& levels = LevelDataController::Instance();
    EXPECT_FALSE(game.CanTap("NoAds"));
    for (int shown = 0; shown < 2; ++shown) {
        // Checked before each ad, with none and then one shown, and refused both times. After two,
        // the level passed last still decides: 11 is too early and 12 is enough.
        EXPECT_FALSE(NoAdsPanelController::CanDisplayNoAdsPanel());
        Mediation().LoadInterstitial();
        Ads().ShowInterstitial();
        WatchToTheEnd();
    }
    levels.lastestPassedLevel = *levels.GetLevelData(1, 11);
    EXPECT_FALSE(NoAdsPanelController::CanDisplayNoAdsPanel());
    levels.lastestPassedLevel = *levels.GetLevelData(1, 12);
    EXPECT_TRUE(NoAdsPanelController::CanDisplayNoAdsPanel());
    // The same question is now answered with no, because the first yes uses up the offer.
    EXPECT_FALSE(NoAdsPanelController::CanDisplayNoAdsPanel());
    // The controller is a singleton, so the level set by hand is cleared before the menu opens
    // again.
    levels.lastestPassedLevel.reset();

    OpenMenu();
    Tap("NoAds");
    Tap("WatchNoAdsVideo");
    WatchToTheEnd();
    EXPECT_FALSE(game.CanTap("NoAds"));
    EXPECT_FALSE(Ads().CanShowAds(Placement::kNoInterstitial));
}

}  // namespace
}  // namespace zestora
