/*
 * Works out which rotating offer a player sees now from one stored start stamp per product. The
 * offers are listed in a fixed order, and AdvancePackRotation walks them until one is live,
 * starting those that are due on the way. The purchase marks shorten that list, and with it the
 * cycle.
 */
#include "store/offers/PackRotation.h"

#include <vector>

#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/purchase/Packs.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {
namespace {

bool IsBought(const std::string& productId) { return Preferences::Instance().GetInt(productId, 0) != 0; }

std::vector<RotatingOffer> OffersInTurn(int playerClass) {
    const std::vector<RotationSlot>& slots = StoreCatalogue::Get().rotation;
    std::vector<RotatingOffer> offers;
    if (playerClass == 0 || slots.empty()) return offers;
    // Class 1 takes slots 0 and 1, class 3 takes slots 4 and 5. The catalogue must therefore hold
    // two slots for each class that can be passed in.
    for (const int index : {2 * playerClass - 2, 2 * playerClass - 1}) {
        const RotationSlot& slot = slots[index];
        offers.push_back({&slot, slot.origin});
        if (IsBought(slot.origin) || IsBought(slot.sale1) || IsBought(slot.sale2)) continue;
        offers.push_back({&slot, slot.sale1});
        offers.push_back({&slot, slot.sale2});
    }
    return offers;
}

}  // namespace

bool RotatingOffer::IsSale() const { return productId != slot->origin; }

std::optional<RotatingOffer> AdvancePackRotation(int playerClass) {
    const Packs table = IAPPackHelper::Current();
    std::vector<RotatingOffer> offers = OffersInTurn(playerClass);
    double cycleTime = 0;
    for (const RotatingOffer& offer : offers) cycleTime += table.GetPackLifeTime(offer.productId);

    const double now = UtcStamp();
    for (RotatingOffer& offer : offers) {
        const std::string stampKey = "time_stamp_" + offer.productId;
        double start = Preferences::Instance().GetFloat(stampKey, 0);
        // With six offers of one hour each the cycle is six hours. An offer that started two hours
        // ago is over but not yet due, so it is passed over and the next one gets its turn.
        if (start == 0 || now - start > cycleTime) {
            start = now;
            Preferences::Instance().SetFloat(stampKey, static_cast<float>(now));
        }
        offer.window = {start, table.GetPackLifeTime(offer.productId)};
        if (offer.window.IsLive()) return offer;
    }
    return std::nullopt;
}

void MarkRotatingPackBought(const std::string& productId) { Preferences::Instance().SetInt(productId, 1); }

}  // namespace zestora
