// The shop's pages, every timed offer, the video pop-ups, the ads and the purchase sheet.
#include "engine/scene/Find.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "menu/hub/EventWindow.h"
#include "platform/Preferences.h"
#include "platform/ads/DemoAdMediation.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/StagedEvent.h"
#include "playtest/staging/StagedLevel.h"
#include "playtest/staging/Staging.h"
#include "store/ads/AdsController.h"
#include "store/inlevel/BuyOrWatchAdsItemPanel.h"
#include "store/offers/ChallengePackController.h"
#include "store/offers/PacksLogicController.h"
#include "store/offers/StarterPackController.h"
#include "store/purchase/StoreCatalogue.h"
#include "store/shop/NeedRubyPanel.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeCoinPanelController.h"
#include "store/videos/FreeRubyPanelController.h"
#include "store/videos/NoAdsPanelController.h"

namespace zestora {
namespace {

using Step = std::function<void(Driver&)>;

// A shot in the menu of a player who has won that far and spent that much.
GalleryShot InMenu(const std::string& name, Step step, float spent = 0, int level = 15) {
    // Progress and spending are recorded before the menu opens, so that the offers it picks fit
    // the player, and the step runs last, over the open menu. The lambda copies its values because
    // it runs after InMenu has returned. The name gets the prefix "store-" here.
    return {"store-" + name, [=](Driver& game) {
                Staging::WinUpTo(game, 1, level);
                PlayerClassifyController::Instance().RecordPurchase(spent);
                Staging::SkipOpeningOffer();
                Staging::OpenMenu(game);
                step(game);
            }};
}

void ShowRubyPage(Driver&) { ShopController::Instance().OpenShopPanel(ShopPage::Rubies); }

void ShowRubyPageWithoutOffers(Driver& game) {
    // Takes away the starter pack, the ads and the connection before the page is opened, so that
    // it is built without the offers that depend on them.
    DataController::Instance().SetHasBuyStarterPack(true);
    DemoAdMediation::Instance().hasFill = false;
    game.SetOffline(true);
    ShowRubyPage(game);
}

Step FullPageAt(float offset) {
    return [offset](Driver& game) {
        ShowRubyPage(game);
        game.TapWhenReady("MoreOffers");
        // Gives the opened list two frames to lay itself out before it is scrolled; an offset set
        // earlier could be lost or cut short.
        game.Frames(2);
        ShopController::Instance().GetNode().GetInChildren<ScrollView>()->SetOffset(offset);
    };
}

// The menu at its busiest: at Christmas, with both events' banners and every offer.
void ShowEveryButton(Driver& game) {
    // InMenu has already opened a menu by now. The date, stamps and offers set here take effect in
    // the one opened further down, so they all have to come before it.
    Staging::SkipTo(game, std::chrono::year(2027) / 12 / 20);
    auto& preferences = Preferences::Instance();
    // The first run lies 8 days back and each event's stamp one day back, so both banners are due
    // at the same time.
    preferences.SetFloat(EventWindow::kFirstRunKey, static_cast<float>(UtcStamp() - 8 * kSecondsPerDay));
    for (const EventWindow& event : kEventWindows) {
        preferences.SetFloat(event.stampKey, static_cast<float>(UtcStamp() - kSecondsPerDay));
    }
    kChallengeBoxOffer.Open();
    kUnlockRestaurantOffer.Open();
    DataController::Instance().GetGameData().canShowRemoveAds = 1;
    Staging::OpenMenu(game);
    // Gives the menu time to open panels by itself. They are then closed without their motions, so
    // that nothing covers the buttons.
    game.Wait(2);
    for (Panel* panel : FindAll<Panel>()) panel->CloseAtOnce();
    game.Until("PromotionIcon", 15);
}

void ShowStarterSale(Driver& game) {
    // Moves the clock one hour past the time the offer has left: with 7200 seconds left it skips
    // 10800. The panel is opened afterwards, so that it goes by the new time.
    game.Skip(StarterOffer::Sale().SecondsLeft() + kSecondsPerHour);
    StarterPackController::Instance().OpenPackPanel();
}

void ShowPurchaseSheet(Driver& game) {
    ShowRubyPage(game);
    game.TapWhenReady("BuyRuby2");
}

Step Ad(bool isOurOwn, bool isVideo, double seconds) {
    return [=](Driver& game) {
        game.Wait(5);
        // With no fill from the ad network, the game falls back on its own campaign, so switching
        // the fill off chooses which of the two is shown. It has to be set before the ad is asked
        // for.
        DemoAdMediation::Instance().hasFill = !isOurOwn;
        isVideo ? AdsController::Instance().TestShowVideoReward() : AdsController::Instance().ShowInterstitial();
        // Staging ends partway through the ad, and the given seconds decide which moment of it is
        // seen.
        game.Wait(seconds);
    };
}

// Opens a level of its own, so its shots are registered without InMenu and carry the full "store-"
// name. The item is added once the level is running and before the panel spawns, so that the panel
// finds the right number held; 0 leaves buying or watching an ad. The callback ignores the answer,
// as the shot ends with the question.
Step Continue(ItemType item, bool canWatchAds, int held) {
    return [=](Driver& game) {
        WinLevelsUpTo(game, 5);
        StagedLevel{}.Open(game);
        game.Wait(8);
        DataController::Instance().AddItem(item, held);
        BuyOrWatchAdsItemPanel::Spawn(item, canWatchAds, [](ContinueAnswer) {});
    };
}

void ShowLevelRubies(Driver& game) {
    // Continue returns a step, which is run here at once to put its panel up before the tap.
    Continue(ItemType::Add_Seconds, true, 0)(game);
    game.TapWhenReady("MoreRubies");
}

void ShowBoosterTip(Driver& game) {
    game.TapWhenReady("Shop");
    game.TapWhenReady("ShopInfo101000");
}

std::vector<GalleryShot> PackShots() {
    std::vector<GalleryShot> shots;
    for (const float spent : {0.f, 1.f, 10.f, 50.f}) {
        // Two shots are added in each round, so sizes 0, 2, 4 and 6 give the bands 0 to 3. It has
        // to be worked out before the first push_back of the round.
        const std::string band = std::to_string(shots.size() / 2);
        shots.push_back(InMenu(
            "challenge-pack-" + band, [](Driver&) { ChallengePackController::Instance().InitChallengePack(); }, spent));
        shots.push_back(InMenu(
            "unlock-pack-" + band, [](Driver&) { ChallengePackController::Instance().InitUnlockResPack(); }, spent));
    }
    // The three offers of a slot differ only in their prices, so the slots take turns to show them.
    for (std::size_t index = 0; index < StoreCatalogue::Get().rotation.size(); ++index) {
        shots.push_back(InMenu("rotating-pack-" + std::to_string(index), [index](Driver&) {
            // Looked up again when the shot runs, since the lambda captures just the index. The
            // offer keeps a pointer to the slot, so this must refer to the catalogue's own entry
            // and not to a copy.
            const RotationSlot& slot = StoreCatalogue::Get().rotation[index];
            // Slot 0 shows origin, slot 1 sale1, slot 2 sale2, and slot 3 starts over with origin.
            // The offer starts now and has five hours to run, so its countdown is well away from
            // zero.
            const std::string products[] = {slot.origin, slot.sale1, slot.sale2};
            SpawnPanel<PackPanelController>(
                RotatingOffer{&slot, products[index % 3], {UtcStamp(), 5 * kSecondsPerHour}});
        }));
    }
    return shots;
}

// The number after a step is the amount spent, 0 by default, and the one after that the level
// reached. So the two pages without offers differ just in spending, 1 against 50.
const Register<GalleryShot> kShots{
    InMenu("buttons", ShowEveryButton, 5),
    InMenu(
        "boosters", [](Driver& game) { game.TapWhenReady("Shop"); }, 0, 10),
    InMenu("booster-tip", ShowBoosterTip),
    InMenu("rubies-0", ShowRubyPage),
    InMenu("rubies-1", ShowRubyPageWithoutOffers, 1),
    InMenu("rubies-2", ShowRubyPageWithoutOffers, 50),
    InMenu("all-offers-1", FullPageAt(0)),
    InMenu("all-offers-2", FullPageAt(1500)),
    InMenu("all-offers-3", FullPageAt(3400)),
    InMenu("purchase-sheet", ShowPurchaseSheet),
    InMenu("need-rubies", [](Driver&) { NeedRubyPanel::Spawn(12); }),
    InMenu("starter-80", [](Driver& game) { game.TapWhenReady("StarterPack"); }),
    InMenu("starter-90", ShowStarterSale),
    InMenu("free-rubies", [](Driver&) { FreeRubyPanelController::Spawn(); }),
    InMenu("free-coins", [](Driver&) { FreeCoinPanelController::Spawn(240); }),
    InMenu("no-ads", [](Driver&) { NoAdsPanelController::Spawn(); }),
    {"store-continue-customers", Continue(ItemType::Add_Customers, true, 2)},
    {"store-continue-seconds", Continue(ItemType::Add_Seconds, false, 0)},
    {"store-continue-second-chance", Continue(ItemType::Second_Chance, true, 0)},
    {"store-level-rubies", ShowLevelRubies},
    InMenu("ad-demonstration", Ad(false, true, 1.5)),
    InMenu("ad-campaign-picture", Ad(true, false, 3)),
    InMenu("ad-campaign-video", Ad(true, true, 2.5)),
};

// A series, because the number of rotating packs is known only once the catalogue can be read.
const Register<GallerySeries> kPacks{{PackShots}};

}  // namespace
}  // namespace zestora
