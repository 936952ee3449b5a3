/*
 * Turns the two milestone offers into panels and menu buttons. The offers hold the state of their
 * windows, and this code asks them afresh, so a button follows its window without being told. The
 * buttons exist only where AddMenuButtons has been called; elsewhere Update has nothing to do.
 */
#include "store/offers/ChallengePackController.h"

#include "foundation/data/ToolHelper.h"
#include "store/StoreButton.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {
namespace {

OfferTerms TermsOf(const MilestoneOffer& offer) {
    // The pack is looked up when the panel is made, so an open panel keeps its product even if the
    // player's class changes.
    const MilestonePack pack = offer.Product();
    // The countdown holds a reference to the offer, not a copy, so the offer must outlive the
    // panel.
    return {.kind = offer.kind,
            .packId = pack.id,
            .title = Tr(offer.title),
            .description = Tr(offer.description, pack.rubyValue),
            .picture = offer.picture,
            .ribbon = Kit::Tone::Purple,
            .secondsLeft = [&offer] { return offer.SecondsLeft(); }};
}

}  // namespace

ChallengePackPanelController::ChallengePackPanelController(const MilestoneOffer& offer) : OfferPanel(TermsOf(offer)) {}

void ChallengePackController::InitChallengePack() {
    // The window opens first, so that the panel finds time left on its countdown.
    kChallengeBoxOffer.Open();
    OnClickChallengeBtn();
}

void ChallengePackController::InitUnlockResPack() {
    kUnlockRestaurantOffer.Open();
    OnClickUnlockResBtn();
}

ChallengePackPanelController& ChallengePackController::OnClickChallengeBtn() {
    return SpawnPanel<ChallengePackPanelController>(kChallengeBoxOffer);
}

ChallengePackPanelController& ChallengePackController::OnClickUnlockResBtn() {
    return SpawnPanel<ChallengePackPanelController>(kUnlockRestaurantOffer);
}

void ChallengePackController::AddMenuButtons(Node& slot) {
    const auto add = [&](const char* name, const MilestoneOffer& offer, Callback onClick) {
        // The offer's address is kept for as long as the button list, so only offers that outlive
        // this component may be added.
        buttons.push_back(
            {&offer, &slot.Make<StoreButton>(name, Kit::Tone::Purple, offer.picture, std::move(onClick))});
    };
    add("ChallengePack", kChallengeBoxOffer, [this] { OnClickChallengeBtn(); });
    add("UnlockPack", kUnlockRestaurantOffer, [this] { OnClickUnlockResBtn(); });
}

void ChallengePackController::Update() {
    for (const auto& [offer, button] : buttons) {
        button->GetNode().SetActive(offer->IsOpen());
        // A closed offer has no time worth showing, so its hidden button keeps the old caption.
        if (offer->IsOpen()) button->SetCaption(ToolHelper::GetTextTime(offer->SecondsLeft()));
    }
}

}  // namespace zestora
