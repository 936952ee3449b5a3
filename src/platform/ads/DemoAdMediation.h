// Stands in for an ad network on the desktop. It sends the events a real one does; whoever listens to `onPresent`
// draws the demonstration ad and reports back with CloseAd.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/ads/AdMediation.h"

namespace zestora {

class DemoAdMediation : public Component, public AdMediation, public Singleton<DemoAdMediation> {
public:
    enum class AdKind { RewardedVideo, Interstitial };

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void TrackNetworkState(bool track) override { tracksNetwork = track; }
    void SetApplicationPaused(bool isPaused) override { paused = isPaused; }
    bool IsRewardedVideoAvailable() const override { return CanServe(); }
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded && CanServe(); }
    void ShowInterstitial() override;

    // An ad does not run on while the player is away.
    bool IsPaused() const { return paused; }
    void ClickAd();
    void CloseAd(bool watchedToTheEnd);

    Signal<AdKind> onPresent;
    bool hasFill = true;
    bool failsToShow = false;

private:
    bool CanServe() const;

    std::optional<AdKind> showing;
    bool initialised = false;
    bool tracksNetwork = false;
    bool interstitialLoaded = false;
    bool paused = false;
};

}  // namespace zestora
