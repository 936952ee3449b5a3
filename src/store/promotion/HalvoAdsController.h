// The client of the maker's own cross-promotion network, and the ad service's second provider. Once a run it fetches
// the campaigns and downloads their creatives; it shows them from the data folder, so also without a connection.
#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "platform/storage/SaveFile.h"
#include "store/ads/IAdsInterface.h"
#include "store/promotion/AdsCampaign.h"

namespace zestora {

struct HttpResponse;

class HalvoAdsController : public Component, public IAdsInterface, public Singleton<HalvoAdsController> {
public:
    // An empty server stands for the in-process stand-in.
    HalvoAdsController(std::string serverUrl, std::string key) : server(std::move(serverUrl)), appKey(std::move(key)) {}

    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;
    bool IsInterstitialAdsReady() override { return !Pictures().empty(); }
    void ShowInterstitial(Callback onAdClosed) override;
    // Creatives are not loaded on request.
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;

    // The cached creatives of that type, each with its campaign's id and target.
    std::vector<AdsElement> GetAdsElementWithType(CreativeType type) const;
    void UpdateAdsCampaign(const AdsElement& creative, CampaignAct act) const;

private:
    void Start() override;
    void LoadData();
    void SaveData();
    void FetchCampaigns();
    void OnCampaigns(const HttpResponse& response);
    void DownloadNext();
    bool MayFetch(const std::string& url) const;
    std::vector<AdsElement> Either(CreativeType landscape, CreativeType portrait) const;
    std::vector<AdsElement> Videos() const { return Either(CreativeType::LandscapeVideo, CreativeType::PortraitVideo); }
    std::vector<AdsElement> Pictures() const {
        return Either(CreativeType::LandscapePicture, CreativeType::PortraitPicture);
    }

    std::string server;
    std::string appKey;
    SaveFile file{"ads_inhouse_data.dat"};
    AdsCampaignCollection campaigns;
    std::deque<AdsElement> downloads;
    bool canShowRewardOffline = true;  // one video a run
};

}  // namespace zestora
