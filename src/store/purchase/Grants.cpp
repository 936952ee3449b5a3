#include "store/purchase/Grants.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/Payout.h"
#include "platform/Analytics.h"
#include "store/offers/MilestoneOffer.h"
#include "store/offers/PackRotation.h"
#include "store/offers/StarterOffer.h"
#include "store/purchase/Packs.h"
#include "store/purchase/PurchaseController.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {
namespace {

// The rubies come last: setting them tells the screens that the save has changed. In the menu unlimited energy always
// shows its effect; the rest flies to the HUD unless the offer has a flight of its own.
void AddGoods(const Pack& goods, bool fliesToHud) {
    const std::vector<RewardEntry> entries = goods.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        fliesToHud || entry->itemId == kUnlimitedEnergyId ? PayWithFlights({*entry}) : entry->Pay();
    }
}

bool IsSoldOnCard(OfferKind kind) {
    return kind == OfferKind::ShopRubies || kind == OfferKind::ShopPack || kind == OfferKind::PopUpRubies;
}

void MarkTaken(OfferKind kind, const std::string& productId) {
    if (kind == OfferKind::Rotating) MarkRotatingPackBought(productId);
    if (kind == OfferKind::Starter) DataController::Instance().SetHasBuyStarterPack(true);
    if (kind == OfferKind::ChallengeBox) kChallengeBoxOffer.Close();
    if (kind == OfferKind::UnlockRestaurant) kUnlockRestaurantOffer.Close();
}

std::string EarnSource(OfferKind kind) {
    if (kind == OfferKind::ChallengeBox) return "buy.challenge.box";
    return kind == OfferKind::UnlockRestaurant ? "buy.new.res" : "buy.iap";
}

// The cards of the shop are left out: they leave no mark, and one product may be sold in several places.
std::optional<OfferKind> MarkedKindOf(const std::string& id) {
    const StoreCatalogue& catalogue = StoreCatalogue::Get();
    const auto sells = [&](const RotationSlot& slot) {
        return slot.origin == id || slot.sale1 == id || slot.sale2 == id;
    };
    if (id == StarterOffer::kProduct80 || id == StarterOffer::kProduct90) return OfferKind::Starter;
    if (std::ranges::any_of(catalogue.rotation, sells)) return OfferKind::Rotating;
    if (std::ranges::count(catalogue.challengePacks, id, &MilestonePack::id)) return OfferKind::ChallengeBox;
    if (std::ranges::count(catalogue.unlockRestaurantPacks, id, &MilestonePack::id)) return OfferKind::UnlockRestaurant;
    return std::nullopt;
}

}  // namespace

bool RemovesAds(OfferKind kind) { return kind != OfferKind::PopUpRubies && kind != OfferKind::Rotating; }

void BuyOffer(const Tracked& owner, OfferKind kind, const std::string& productId, Callback onGranted) {
    PurchaseController& purchases = PurchaseController::Instance();
    purchases.Buy(purchases, productId, [kind, productId, show = owner.Guard(std::move(onGranted))] {
        GrantOffer(kind, productId);
        show();
    });
}

void GrantOffer(OfferKind kind, const std::string& productId) {
    const Pack goods = IAPPackHelper::GetGoods(productId);
    if (RemovesAds(kind)) DataController::Instance().SetRemoveAds(true);
    MarkTaken(kind, productId);
    AddGoods(goods, !IsSoldOnCard(kind));
    if (kind != OfferKind::RemoveAds) {
        FirebaseServiceController::Instance().TrackingEarnRuby(EarnSource(kind), goods.rubyAmount);
    }
    if (kind == OfferKind::Starter) LogEvent("starter_pack", {{"buy_sucess", 1}});
}

void GrantWithoutOffer(const std::string& productId) {
    const std::optional<OfferKind> kind = MarkedKindOf(productId);
    // Every card of the shop promises no ads. Where a pop-up sells the same bundle, the buyer has the benefit of the
    // doubt.
    const bool isShopCard = StoreCatalogue::Get().FindCard(productId) != nullptr;
    if (isShopCard || (kind && RemovesAds(*kind))) DataController::Instance().SetRemoveAds(true);
    if (kind) MarkTaken(*kind, productId);
    AddGoods(IAPPackHelper::GetGoods(productId), true);
}

}  // namespace zestora
