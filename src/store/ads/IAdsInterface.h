// A source of ads. Every provider loads on its own; callbacks may be empty.
#pragma once

#include "engine/core/Signal.h"

namespace zestora {

class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(Callback onAdClosed) = 0;
};

}  // namespace zestora
