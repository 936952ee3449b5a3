// The provider of paid ads. It starts the mediation service, keeps an interstitial loaded, and turns the service's
// events into the ad service's callbacks, silence for the music, and attribution events.
#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/AdMediation.h"
#include "store/ads/IAdsInterface.h"

namespace zestora {

class IronsourceAdsController : public Component, public IAdsInterface, public Singleton<IronsourceAdsController> {
public:
    IronsourceAdsController(AdMediation& mediation, std::string key) : sdk(mediation), appKey(std::move(key)) {}

    bool IsVideoRewardAdsReady() override { return sdk.IsRewardedVideoAvailable(); }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(Callback onEarned, Callback onClosed) override;
    bool IsInterstitialAdsReady() override { return sdk.IsInterstitialReady(); }
    void LoadInterstitial() override { sdk.LoadInterstitial(); }
    void ShowInterstitial(Callback onClosed) override;

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { sdk.SetApplicationPaused(paused); }
    void OnRewardedVideo(RewardedVideoEvent event, const std::string& error);
    void OnInterstitial(InterstitialEvent event);
    void Attribute(const std::string& eventName);

    AdMediation& sdk;
    std::string appKey;
    Callback onUserEarnedReward;
    Callback onAdClosed;
    Callback onIntersAdsClosed;
    double timeStamp = 0;  // of the last look for a loaded interstitial
};

}  // namespace zestora
