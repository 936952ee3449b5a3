/*
 * Keeps an offer's window as a single saved stamp, the moment it was opened, and derives the time
 * left from it on each call. The window therefore runs on while the game is closed.
 */
#include "store/offers/MilestoneOffer.h"

#include <algorithm>

#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {
namespace {

// Stands for a stamp so far in the past that the window is long over. It is also the default for a
// missing key, so an offer never opened reads as closed.
constexpr int kClosed = -10000;

}  // namespace

void MilestoneOffer::Open() const { Preferences::Instance().SetInt(stampKey, static_cast<int>(UtcStamp())); }

void MilestoneOffer::Close() const { Preferences::Instance().SetInt(stampKey, kClosed); }

int MilestoneOffer::SecondsLeft() const {
    return length - SecondsSince(Preferences::Instance().GetInt(stampKey, kClosed));
}

MilestonePack MilestoneOffer::Product() const {
    const StoreCatalogue& catalogue = StoreCatalogue::Get();
    const auto& packs = kind == OfferKind::ChallengeBox ? catalogue.challengePacks : catalogue.unlockRestaurantPacks;
    // Classes 0 to 2 have never paid and share the first pack.
    const int band = std::max(0, PlayerClassifyController::Instance().GetPlayerClassifyLevel() - 2);
    // Class 2 takes pack 0 and class 5 takes pack 3; an empty catalogue gives a blank pack.
    return packs.empty() ? MilestonePack{} : packs[band];
}

}  // namespace zestora
