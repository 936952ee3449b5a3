// The one door to ads. It rations the rewarded-video placements, decides when an interstitial may be shown, and hands
// each ad to the first of its providers that has one ready. A screen with a video button needs two calls:
//
//     videoButton.SetActive(ads.OfferVideo(Placement::kEnergy));
//     ads.WatchVideo(*this, Placement::kEnergy, [this] { Pay(); });
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ports/StartUpPorts.h"
#include "foundation/ports/StorePorts.h"
#include "platform/storage/SaveFile.h"
#include "store/ads/AdsData.h"
#include "store/ads/IAdsInterface.h"
#include "store/ads/InterstitialPacing.h"
#include "store/ads/Placements.h"

namespace zestora {

class AdsController : public Component, public AdsStartUp, public RewardedVideos, public Singleton<AdsController> {
public:
    // Takes the settings of the player's class. They stay in force until the next call.
    void InitAds() override;

    // A video is ready and the placement allows it.
    bool CanWatchVideo(const std::string& adsName);
    // The same, and reports to analytics that the offer is being shown.
    bool OfferVideo(const std::string& adsName);
    // Shows a video; when it is earned, records the view, calls `onEarned` and saves the game. The callbacks end with
    // their owner.
    void WatchVideo(const Tracked& owner, const std::string& adsName, Callback onEarned, Callback onClosed = {});
    // Shows an interstitial if the trigger calls for one. `then` runs after it, or at once.
    void ShowInterstitialIfDue(int chapter, int level, InterstitialTrigger trigger, Callback then = {});

    bool CanShowAds(const std::string& adsName);
    void OnWatchAdsCompleted(const std::string& adsName) override;
    void ResetAdsCount(const std::string& adsName);
    // Counts old views until CanShowAds has been asked, and may be negative.
    int GetRemainQuota(const std::string& adsName);
    int GetAdsCooldown(const std::string& adsName);
    AdsSetting GetAdsSettingByName(const std::string& adsName) const;

    bool IsRewardVideoAdsReady() override;
    // Neither callback runs when no video is ready or it fails to show.
    void ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed) override;
    void TestShowVideoReward() { ShowVideoReward({}, {}); }

    bool CanShowIntersAds(int chapter, int level, InterstitialTrigger trigger);
    void ShowInterstitial(Callback onIntersAdsClosed = {});
    // Keeps interstitials away for a while, as after one was shown.
    void ResetTimeStamp();
    int InterstitialDisplayedCount() const { return interstitialDisplayedCount; }

    void LoadAdsData();
    void SaveAdsData();
    void ResetData();

private:
    void Awake() override { LoadAdsData(); }
    // The children's providers, in order of precedence.
    std::vector<IAdsInterface*> Providers() const;
    IAdsInterface* ReadyVideoProvider() const;
    // A placement without a record is judged on a blank one, named "default", which is never stored.
    AdsData& Record(const std::string& adsName);

    std::vector<AdsSetting> adsSettings;
    AdsDataCollection adsDataCollection;
    AdsData blankRecord;
    SaveFile file{"ads_data.dat"};
    InterstitialPacing pacing;
    int interstitialDisplayedCount = 0;
};

}  // namespace zestora
