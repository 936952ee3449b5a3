/*
 * Picks one offer to show when the menu first opens. IsOpeningOfferDue holds until ShowPack has
 * run, and ShowPack starts from a stored position in the table, so the offers take turns.
 */
#include "menu/hub/OpeningOffer.h"

#include <array>

#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"
#include "store/offers/ChallengePackController.h"
#include "store/offers/StarterPackController.h"
#include "store/videos/FreeCoinPanelController.h"

namespace zestora {
namespace {

constexpr const char* kPackIndexKey = "menu_pack_index";  // the offer to try first, counted from 1

struct Offer {
    bool (*isAvailable)();
    void (*show)();
};

// The stored index counts positions in this table, so a new order here changes which offer a
// player gets next.
const std::array<Offer, 4> kOffers{{
    {[] { return AdsController::Instance().CanShowAds(Placement::kMenuCoin); },
     [] { FreeCoinPanelController::Spawn(); }},
    {StarterPackController::CanDisplayPack, [] { StarterPackController::Instance().OpenPackPanel(); }},
    {[] { return ChallengePackController::Instance().CanOpenChallengePack(); },
     [] { ChallengePackController::Instance().OnClickChallengeBtn(); }},
    {[] { return ChallengePackController::Instance().CanOpenUnlockResPack(); },
     [] { ChallengePackController::Instance().OnClickUnlockResBtn(); }},
}};

}  // namespace

bool IsOpeningOfferDue() {
    return !SceneController::Instance().IsMenuLoaded && UIController::Instance().StackLenght() == 0;
}

void ShowPack() {
    // Set before the checks below, so an opening without a connection also uses up its turn.
    SceneController::Instance().IsMenuLoaded = true;
    auto& preferences = Preferences::Instance();
    const int count = static_cast<int>(kOffers.size());
    int index = preferences.GetInt(kPackIndexKey, 1);
    // The range check protects the access at index - 1.
    if (!Device::Instance().IsReachable() || index < 1 || index > count) return;

    for (int tries = 0; tries < count; ++tries) {
        const Offer& offer = kOffers[index - 1];
        // Moves on before the test and wraps round: 2 becomes 3, and 4 becomes 1.
        index = index % count + 1;
        if (offer.isAvailable()) {
            offer.show();
            // Stored only when something was shown. Starting at 2 with that offer unavailable and
            // the third shown, 4 is saved; if none is available, the old index stays.
            preferences.SetInt(kPackIndexKey, index);
            return;
        }
    }
}

}  // namespace zestora
