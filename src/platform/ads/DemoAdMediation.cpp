/*
 * Plays an ad network with a few flags and a fixed order of events. `showing` holds the one ad on
 * screen: a successful Show call sets it and emits the opening events, then `onPresent`; CloseAd
 * clears it and emits the closing ones. While it is set, another Show call ends in ShowFailed.
 */
#include "platform/ads/DemoAdMediation.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

namespace zestora {

void DemoAdMediation::Init(const std::string& appKey) {
    initialised = !appKey.empty();
    // The event does not say whether a video is available; a listener has to ask
    // IsRewardedVideoAvailable.
    onRewardedVideo.Emit(RewardedVideoEvent::AvailabilityChanged, "");
}

void DemoAdMediation::ValidateIntegration() {
    if (!initialised) Log::Warn("Ad mediation has no application key and will show nothing");
}

bool DemoAdMediation::CanServe() const {
    return initialised && hasFill && (!tracksNetwork || Device::Instance().IsReachable());
}

void DemoAdMediation::ShowRewardedVideo() {
    if (showing || failsToShow || !IsRewardedVideoAvailable()) {
        onRewardedVideo.Emit(RewardedVideoEvent::ShowFailed, "the video could not be started");
        return;
    }
    showing = AdKind::RewardedVideo;
    onRewardedVideo.Emit(RewardedVideoEvent::Started, "");
    onPresent.Emit(AdKind::RewardedVideo);
}

void DemoAdMediation::LoadInterstitial() {
    interstitialLoaded = CanServe();
    if (interstitialLoaded) {
        onInterstitial.Emit(InterstitialEvent::Ready, "");
    } else {
        onInterstitial.Emit(InterstitialEvent::LoadFailed, "no fill");
    }
}

void DemoAdMediation::ShowInterstitial() {
    // Worked out before the next line clears the flag that IsInterstitialReady reads. A failed
    // Show call uses up the load as well, so LoadInterstitial must come before another try.
    const bool canShow = !showing && !failsToShow && IsInterstitialReady();
    interstitialLoaded = false;
    if (!canShow) {
        onInterstitial.Emit(InterstitialEvent::ShowFailed, "the interstitial could not be shown");
        return;
    }
    showing = AdKind::Interstitial;
    onInterstitial.Emit(InterstitialEvent::Opened, "");
    onInterstitial.Emit(InterstitialEvent::ShowSucceeded, "");
    onPresent.Emit(AdKind::Interstitial);
}

void DemoAdMediation::ClickAd() {
    if (showing == AdKind::RewardedVideo) onRewardedVideo.Emit(RewardedVideoEvent::Clicked, "");
    if (showing == AdKind::Interstitial) onInterstitial.Emit(InterstitialEvent::Clicked, "");
}

void DemoAdMediation::CloseAd(bool watchedToTheEnd) {
    // Cleared before the events, so that a listener may show the next ad from Closed. With nothing
    // showing, no event goes out.
    const std::optional<AdKind> closed = std::exchange(showing, std::nullopt);
    if (closed == AdKind::Interstitial) onInterstitial.Emit(InterstitialEvent::Closed, "");
    if (closed != AdKind::RewardedVideo) return;
    onRewardedVideo.Emit(RewardedVideoEvent::Ended, "");
    // Sent before Closed, so that a listener knows by then whether the reward was earned.
    if (watchedToTheEnd) onRewardedVideo.Emit(RewardedVideoEvent::Rewarded, "");
    onRewardedVideo.Emit(RewardedVideoEvent::Closed, "");
}

}  // namespace zestora
