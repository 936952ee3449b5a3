// A campaign's video over the whole screen. It can be closed once its countdown is over, which earns the reward.
#pragma once

#include "store/ads/AdScreen.h"
#include "store/promotion/AdsCampaign.h"

namespace zestora {

class HalvoVideoAds : public AdScreen {
public:
    HalvoVideoAds(AdsElement creative, Callback onReward)
        : adsData(std::move(creative)), onCloseAndReward(std::move(onReward)) {}

    void OnHide() override;

private:
    void Build() override;
    Task CountDown();

    AdsElement adsData;
    Callback onCloseAndReward;
    KitButton* closeBtn = nullptr;
    KitButton* installBtn = nullptr;
};

}  // namespace zestora
