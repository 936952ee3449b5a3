/*
 * Shows the energy pop-up and settles its two offers: a full refill for rubies, or one energy for
 * a video. Build lays out the cards and ties each button to its handler. Both handlers lead to
 * Finish once the energy has been granted, and Finish runs the opener's callback before it closes
 * the panel.
 */
#include "menu/energy/EnergyPanelController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/ports/RunningLevel.h"
#include "foundation/shell/AudioController.h"
#include "platform/Analytics.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"
#include "store/shop/ShopController.h"

namespace zestora {
namespace {

constexpr double kAfterVideoSeconds = 0.1;

}  // namespace

EnergyPanelController& EnergyPanelController::Spawn(Callback onBuyCallback) {
    // Find gives null where no level is running, so the same call also serves the menu.
    if (auto* level = Find<RunningLevel>()) level->SetShowingAds(true);
    LogEvent("energy", {{"click", 1}});
    auto& panel = SpawnPanel<EnergyPanelController>();
    panel.onBuyCompleted = std::move(onBuyCallback);
    return panel;
}

void EnergyPanelController::OnClickBuyEnergy() {
    // Finish closes the panel, so a further tap ends here instead of paying the price a second
    // time.
    if (!IsOpen()) return;
    auto& data = DataController::Instance();
    // With 39 rubies the shop opens and nothing is charged; exactly 40 is enough. This panel is
    // not closed on the way to the shop.
    if (data.Ruby() < kRefillPrice) {
        ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
        return;
    }
    LogEvent("energy", {{"fill", kMaxEnergy}});
    data.SetRuby(data.Ruby() - kRefillPrice);
    FirebaseServiceController::Instance().TrackingSpendRuby("buy.energy", kRefillPrice);
    // The energy is set, not added to: whatever was left, the player ends at kMaxEnergy. The save
    // comes after both changes, so price and refill are stored together.
    data.SetEnergy(kMaxEnergy);
    data.SaveData(true);
    Finish();
}

void EnergyPanelController::OnClickShowVideo() {
    // Both buttons go dead, so no refill can be bought while the video runs. videoRewardBtn is
    // null unless Build offered a video, so only that button may lead here.
    refillBtn->SetAvailable(false);
    videoRewardBtn->SetAvailable(false);
    // The energy is paid at once, to be saved with the view; only the panel waits.
    AdsController::Instance().WatchVideo(*this, Placement::kEnergy, [this] {
        DataController::Instance().IncreaseOneEnergy();
        After(kAfterVideoSeconds, [this] { Finish(); });
    });
}

void EnergyPanelController::Finish() {
    PlaySfx("sfx/purchase");
    if (onBuyCompleted) onBuyCompleted();
    Close();
}

void EnergyPanelController::Build() {
    const bool offersVideo = AdsController::Instance().OfferVideo(Placement::kEnergy);
    Node& body = Frame(Tr("energy_title"), {1000, 800});
    Kit::Label(body, Tr("energy_message"), {0, 240}, {860, 90});

    const auto addOffer = [&body](float x, int amount) -> Node& {
        Node& card = Kit::Card(body, {x, -76}, {400, 510});
        Kit::Showcase(card, "icons/energy", {0, 90}, amount > 1 ? 230 : 170);
        Kit::Label(card, fmt::format("+{}", amount), {0, -60}, {300, 80}, Kit::Outlined(64));
        return card;
    };
    const Vec2 buttonAt{0, -172};
    // Without a video the refill card stands alone in the middle; with one, the cards stand at
    // -220 and 220. Being 400 wide, they leave a gap of 40.
    refillBtn = &Kit::PriceButton(addOffer(offersVideo ? -220 : 0, kMaxEnergy), "Refill", "icons/ruby", kRefillPrice,
                                  buttonAt, [this] { OnClickBuyEnergy(); });
    if (offersVideo) {
        videoRewardBtn =
            &Kit::VideoButton(addOffer(220, 1), "EnergyVideo", Tr("free"), buttonAt, [this] { OnClickShowVideo(); });
    }
}

}  // namespace zestora
