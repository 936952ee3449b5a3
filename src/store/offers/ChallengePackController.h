// The challenge-box pack and the unlock-restaurant pack in a menu or level scene: it starts their windows, opens their
// panels and keeps their menu buttons.
#pragma once

#include <vector>

#include "foundation/ports/StorePorts.h"
#include "store/offers/MilestoneOffer.h"
#include "store/offers/OfferPanel.h"

namespace zestora {

class StoreButton;

class ChallengePackPanelController : public OfferPanel {
public:
    explicit ChallengePackPanelController(const MilestoneOffer& offer);

private:
    void OnTimeUp() override { OnHide(); }
};

class ChallengePackController : public Component,
                                public UnlockRestaurantOffer,
                                public Singleton<ChallengePackController> {
public:
    // Each starts the window and opens the panel.
    void InitChallengePack();
    void InitUnlockResPack() override;

    bool CanOpenChallengePack() const { return kChallengeBoxOffer.IsOpen(); }
    bool CanOpenUnlockResPack() const { return kUnlockRestaurantOffer.IsOpen(); }
    ChallengePackPanelController& OnClickChallengeBtn();
    ChallengePackPanelController& OnClickUnlockResBtn();

    void AddMenuButtons(Node& slot);

private:
    struct OfferButton {
        const MilestoneOffer* offer;
        StoreButton* button;
    };

    void Update() override;

    std::vector<OfferButton> buttons;
};

}  // namespace zestora
