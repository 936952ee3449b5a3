// The starter pack in a menu or level scene: it renews the offer's window, opens its panel and keeps its menu button.
#pragma once

#include "store/offers/OfferPanel.h"
#include "store/offers/StarterOffer.h"

namespace zestora {

class StoreButton;

class StarterPackPanelController : public OfferPanel {
public:
    StarterPackPanelController() : OfferPanel(CurrentTerms()) {}

    // The 80 % or the 90 % variant, whichever applies.
    static OfferTerms CurrentTerms();

    void OnHide() override;
};

class StarterPackController : public Component, public Singleton<StarterPackController> {
public:
    static bool CanDisplayPack() { return StarterOffer::IsOn(); }
    static bool ShouldOffer90PercentSale() { return StarterOffer::Is90PercentSale(); }

    StarterPackPanelController& OpenPackPanel();
    void OnClickOpenPanel();

    void AddMenuButton(Node& slot);
    void CalculateTimeAndDisplay();

private:
    void Start() override;
    void Update() override;

    StoreButton* starterPackBtn = nullptr;
    OfferWindow sale;
    double clickTimeStamp = -1;
};

}  // namespace zestora
