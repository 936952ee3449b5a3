// The short window of an offer that follows a moment of progress: the challenge box, or a new restaurant.
#pragma once

#include "store/purchase/Grants.h"

namespace zestora {

struct MilestonePack;

struct MilestoneOffer {
    OfferKind kind;
    const char* stampKey;  // the preference that holds the window's start
    int length;            // seconds
    const char* title;
    const char* description;
    const char* picture;

    void Open() const;
    void Close() const;
    // Zero in the window's last second, negative after it.
    int SecondsLeft() const;
    bool IsOpen() const { return SecondsLeft() >= 0; }
    // The pack for the player's class.
    MilestonePack Product() const;
};

inline constexpr MilestoneOffer kChallengeBoxOffer{.kind = OfferKind::ChallengeBox,
                                                   .stampKey = "time_stamp_challenge_pack",
                                                   .length = 3600,
                                                   .title = "pack_challenge",
                                                   .description = "challenge_pack_description",
                                                   .picture = "shop/pack_challenge"};

inline constexpr MilestoneOffer kUnlockRestaurantOffer{.kind = OfferKind::UnlockRestaurant,
                                                       .stampKey = "time_stamp_unlock_res_pack",
                                                       .length = 7200,
                                                       .title = "pack_opening",
                                                       .description = "unlock_pack_description",
                                                       .picture = "shop/pack_opening"};

}  // namespace zestora
