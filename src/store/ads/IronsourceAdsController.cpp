/*
 * Connects the mediation service to the callbacks given with each show request. A show call stores
 * its callbacks and returns; the service's events, connected in Start, run them later.
 * Interstitials are loaded from here, at the start, on a timer and after a failed show, while
 * rewarded videos are only asked for and shown.
 */
#include "store/ads/IronsourceAdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/shell/AudioController.h"
#include "platform/Analytics.h"

namespace zestora {
namespace {

constexpr double kReloadInterval = 60;
constexpr double kAttributionDelay = 1;
constexpr double kInterstitialCallbackDelay = 0.1;

}  // namespace

void IronsourceAdsController::Start() {
    sdk.Init(appKey);
    sdk.ValidateIntegration();
    sdk.TrackNetworkState(true);
    sdk.onRewardedVideo.Connect(*this, [this](auto event, const auto& error) { OnRewardedVideo(event, error); });
    sdk.onInterstitial.Connect(*this, [this](auto event, const auto&) { OnInterstitial(event); });
    LoadInterstitial();
}

void IronsourceAdsController::Update() {
    // The stamp starts at 0, so the first look comes once the clock has passed 60 seconds; until
    // then the load made in Start has to do.
    if (Time::Now() - timeStamp <= kReloadInterval) return;
    timeStamp = Time::Now();
    if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronsourceAdsController::ShowVideoAds(Callback onEarned, Callback onClosed) {
    // Both callbacks are stored before the show call, so that an event raised during it finds the
    // new ones.
    onUserEarnedReward = std::move(onEarned);
    onAdClosed = std::move(onClosed);
    sdk.ShowRewardedVideo();
}

void IronsourceAdsController::ShowInterstitial(Callback onClosed) {
    onIntersAdsClosed = std::move(onClosed);
    sdk.ShowInterstitial();
}

// The callbacks run as copies, because one may start the next ad and so replace itself.
void IronsourceAdsController::OnRewardedVideo(RewardedVideoEvent event, const std::string& error) {
    switch (event) {
        case RewardedVideoEvent::Rewarded:
            // A reward without a callback is only logged, but the attribution event below is sent
            // in either case.
            if (const Callback earned = onUserEarnedReward) {
                earned();
            } else {
                Log::Error("no ads earned event fired");
            }
            Attribute("af_ad_reward");
            break;
        case RewardedVideoEvent::Closed:
            if (const Callback closed = onAdClosed) closed();
            break;
        case RewardedVideoEvent::Started: AudioController::Instance().PauseMusic(); break;
        case RewardedVideoEvent::Ended: AudioController::Instance().UnPauseMusic(); break;
        // A failed video runs neither callback, unlike a failed interstitial.
        case RewardedVideoEvent::ShowFailed: Log::Debug(" Reward video show fail : {}", error); break;
        case RewardedVideoEvent::Clicked:
        case RewardedVideoEvent::AvailabilityChanged: break;
    }
}

void IronsourceAdsController::OnInterstitial(InterstitialEvent event) {
    const bool failed = event == InterstitialEvent::ShowFailed;
    if (event == InterstitialEvent::ShowSucceeded) Attribute("af_ad_adsfull");
    // Failure counts as closing here, so whatever waits behind the interstitial goes on even if
    // none was seen.
    if ((failed || event == InterstitialEvent::Closed) && onIntersAdsClosed) {
        AfterReal(kInterstitialCallbackDelay, onIntersAdsClosed);
    }
    // After a failure with nothing loaded, a new load starts at once; after a normal close it is
    // left to the timer in Update.
    if (failed && !IsInterstitialAdsReady()) LoadInterstitial();
}

void IronsourceAdsController::Attribute(const std::string& eventName) {
    // The name is captured by value, because the lambda runs a second later, when the caller's
    // string may be gone.
    AfterReal(kAttributionDelay, [eventName] { LogAttribution(eventName, {{"af_ad_status", "iron_success"}}); });
}

}  // namespace zestora
