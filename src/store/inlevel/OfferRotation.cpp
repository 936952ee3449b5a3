/*
 * Walks a ring of offers, opening one per call. The starter, milestone and shop offers get a
 * callback that calls ShowPackInGame again, so closing one leads to the next.
 */
#include "store/inlevel/OfferRotation.h"

#include "store/offers/ChallengePackController.h"
#include "store/offers/StarterPackController.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeRubyPanelController.h"

namespace zestora {

void OfferRotation::ShowPackInGame() {
    if (onStep) onStep();
    Step step;
    do {
        step = static_cast<Step>(packIndex);
        // The index moves on before the offer is tried, so the next call starts after it. From 0,
        // with only the unlock pack available, steps 0 and 1 are skipped, step 2 opens and the
        // index rests at 3.
        packIndex = (packIndex + 1) % static_cast<int>(Step::Count);
    } while (!TryToOpen(step));
}

bool OfferRotation::TryToOpen(Step step) {
    const Callback next = Guard([this] { ShowPackInGame(); });
    ChallengePackController& milestones = ChallengePackController::Instance();
    switch (step) {
        case Step::Starter:
            if (!StarterPackController::CanDisplayPack()) return false;
            StarterPackController::Instance().OpenPackPanel().callBack = next;
            return true;
        case Step::ChallengeBox:
            if (!milestones.CanOpenChallengePack()) return false;
            milestones.OnClickChallengeBtn().callBack = next;
            return true;
        case Step::UnlockRestaurant:
            if (!milestones.CanOpenUnlockResPack()) return false;
            milestones.OnClickUnlockResBtn().callBack = next;
            return true;
        case Step::Shop:
            ShopController::Instance().OnClickRubyPanel();
            ShopController::Instance().onShopClose = next;
            return true;
        // No callback is set here, so the chain rests until ShowPackInGame is called again, which
        // starts from the starter pack.
        default: FreeRubyPanelController::Spawn(); return true;
    }
}

}  // namespace zestora
