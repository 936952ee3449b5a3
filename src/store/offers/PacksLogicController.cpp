/*
 * Shows the live rotating pack as a menu button and decides when an offer opens by itself. Start
 * picks the pack once, and the button, the countdown and the panel all use that choice until the
 * menu starts again. The automatic opening weighs the starter pack against this one, using the
 * stamps that each leaves when its panel opens.
 */
#include "store/offers/PacksLogicController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/StoreButton.h"
#include "store/offers/StarterPackController.h"
#include "store/purchase/OfferParts.h"
#include "store/purchase/Packs.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {
namespace {

constexpr char kOpenedKey[] = "pack_timestamp";
constexpr double kShortRest = 6 * kSecondsPerHour;
constexpr double kLongRest = 12 * kSecondsPerHour;

// How much cheaper a sale is than its pack, such as "-35%"; empty for the pack itself.
std::string SaleTag(const RotatingOffer& offer) {
    const Packs& table = IAPPackHelper::Packaged();
    const float fullPrice = table.GetPackPrice(offer.slot->origin);
    // A full price of zero or less gives no tag, which also keeps the division below from dividing
    // by zero. With prices of 10 and 6.5 the result is "-35%".
    if (!offer.IsSale() || fullPrice <= 0) return "";
    return fmt::format("-{}%", std::lround(100 * (1 - table.GetPackPrice(offer.productId) / fullPrice)));
}

// A key that was never written reads as 0, so the result is then the whole current stamp.
double SecondsSinceOpened(const char* key) { return UtcStamp() - Preferences::Instance().GetFloat(key, 0); }

// A player who is busy playing, or out of energy, is asked again sooner.
double RestBetweenOffers() {
    const PlayerClassifyController& classify = PlayerClassifyController::Instance();
    const bool isBusy = classify.winCount > 2 || classify.loseCount > 2;
    return isBusy || DataController::Instance().Energy() <= 0 ? kShortRest : kLongRest;
}

}  // namespace

// The terms copy the offer's window into the lambda, so the panel counts down without the
// controller. At full price oldPackId and saleTag stay empty, and OfferPanel then draws neither an
// old price nor a badge.
PackPanelController::PackPanelController(const RotatingOffer& offer)
    : OfferPanel({.kind = OfferKind::Rotating,
                  .packId = offer.productId,
                  .oldPackId = offer.IsSale() ? offer.slot->origin : "",
                  .title = Tr(offer.slot->title),
                  .description = Tr("pack_rotating_description"),
                  .picture = offer.slot->picture,
                  .ribbon = offer.IsSale() ? Kit::Tone::Red : Kit::Tone::Blue,
                  .saleTag = SaleTag(offer),
                  .secondsLeft = [window = offer.window] { return window.SecondsLeft(); }}) {}

void PacksLogicController::Start() {
    activePack = AdvancePackRotation(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
    // Without a live pack no icon is made, which is why Update tests the icon before it reads
    // activePack.
    if (!activePack) {
        GetNode().SetActive(false);
        return;
    }
    icon = &GetNode().Add<StoreButton>(Kit::Tone::Green, activePack->slot->picture, [this] { OnClickOpenPackPanel(); });
    if (activePack->IsSale()) icon->SetBadge(SaleTag(*activePack));
    Run(AttractAttention());
}

void PacksLogicController::Update() {
    if (icon) icon->SetCaption(OfferTime(static_cast<int>(activePack->window.SecondsLeft())));
}

Task PacksLogicController::AttractAttention() {
    co_await Wait(1);
    for (;;) {
        const float pause = Random::Float(3, 12);
        co_await Wait(pause);
        Kit::Bump(GetNode());
    }
}

void PacksLogicController::OnClickOpenPackPanel() {
    if (!activePack) return;
    // A tap on the button leaves this stamp too, so it also puts off the next automatic opening.
    Preferences::Instance().SetFloat(kOpenedKey, static_cast<float>(UtcStamp()));
    SpawnPanel<PackPanelController>(*activePack);
}

void PacksLogicController::CheckAndOpenPackPanel() {
    const double sinceStarter = SecondsSinceOpened(StarterOffer::kOpenedKey);
    // Six hours after the starter panel was opened, the starter pack takes precedence and blocks
    // the rotating one, even when its own rest is not over. Opened eight hours ago with a rest of
    // twelve, it opens nothing. Opened five hours ago, it leaves the choice to the rotating pack's
    // own stamp.
    if (StarterPackController::CanDisplayPack() && sinceStarter > kShortRest) {
        if (sinceStarter > RestBetweenOffers()) StarterPackController::Instance().OnClickOpenPanel();
    } else if (SecondsSinceOpened(kOpenedKey) > RestBetweenOffers()) {
        OnClickOpenPackPanel();
    }
}

}  // namespace zestora
