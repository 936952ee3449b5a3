// What a paid offer brings. Every offer adds the goods of its row in the pack table; they differ only in whether they
// also remove the ads, how the rubies are reported, and what marks them as taken.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace zestora {

enum class OfferKind {
    ShopRubies,
    ShopPack,
    RemoveAds,
    PopUpRubies,
    Rotating,
    Starter,
    ChallengeBox,
    UnlockRestaurant
};

// Takes the offer through the app store. The goods arrive whatever becomes of `owner`; `onGranted` is for show.
void BuyOffer(const Tracked& owner, OfferKind kind, const std::string& productId, Callback onGranted);

bool RemovesAds(OfferKind kind);

// Neither of these saves.
void GrantOffer(OfferKind kind, const std::string& productId);
// For a purchase whose card or panel is no longer there.
void GrantWithoutOffer(const std::string& productId);

}  // namespace zestora
