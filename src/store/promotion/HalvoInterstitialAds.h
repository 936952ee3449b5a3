// A campaign's picture over the whole screen. The game stands still under it, and it can be closed after three seconds.
#pragma once

#include "store/ads/AdScreen.h"
#include "store/promotion/AdsCampaign.h"

namespace zestora {

class HalvoInterstitialAds : public AdScreen {
public:
    HalvoInterstitialAds(AdsElement creative, Callback onClose)
        : adsData(std::move(creative)), onIntersAdsClosed(std::move(onClose)) {}

    void OnHide() override;

private:
    void Build() override;

    AdsElement adsData;
    Callback onIntersAdsClosed;
    KitButton* closeBtn = nullptr;
    float timeScaleFound = 1;
};

}  // namespace zestora
