// What the reward pop-up needs of the store.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace zestora {

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    virtual bool IsRewardVideoAdsReady() = 0;
    // With no video ready, neither callback runs.
    virtual void ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed) = 0;
    virtual void OnWatchAdsCompleted(const std::string& adsName) = 0;
};

class UnlockRestaurantOffer {
public:
    virtual ~UnlockRestaurantOffer() = default;
    virtual void InitUnlockResPack() = 0;
};

}  // namespace zestora
