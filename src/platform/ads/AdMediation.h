// The ad-mediation service: it loads and shows paid ads and tells what became of them.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace zestora {

enum class RewardedVideoEvent { Clicked, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };
enum class InterstitialEvent { Ready, LoadFailed, ShowSucceeded, ShowFailed, Clicked, Opened, Closed };

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    // While on, no ad is offered without a connection.
    virtual void TrackNetworkState(bool track) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    // Rewarded videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // The text is the reason of a failure, and empty otherwise.
    Signal<RewardedVideoEvent, const std::string&> onRewardedVideo;
    Signal<InterstitialEvent, const std::string&> onInterstitial;
};

}  // namespace zestora
