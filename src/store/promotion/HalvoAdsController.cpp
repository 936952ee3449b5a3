/*
 * Keeps a stored list of campaigns, fills the cache with their creatives, and shows a random one
 * on request. A fetch loads the stored list, asks the server, queues what is new or incomplete,
 * saves the answer and then downloads one file at a time. Showing relies only on that list and on
 * the files present, so it works while downloads are still running or have failed. Each display is
 * reported to the server.
 */
#include "store/promotion/HalvoAdsController.h"

#include "engine/core/Random.h"
#include "platform/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ReadAnswer.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "store/promotion/HalvoInterstitialAds.h"
#include "store/promotion/HalvoVideoAds.h"

namespace zestora {
namespace {

constexpr double kStartDelay = 4;

int OsCode() { return Device::Instance().PlatformName() == "Android" ? 1 : 2; }

}  // namespace

// --- Fetching

void HalvoAdsController::Start() {
    After(kStartDelay, [this] { FetchCampaigns(); });
}

void HalvoAdsController::LoadData() {
    campaigns = file.Load<AdsCampaignCollection>().value_or(AdsCampaignCollection{});
}

void HalvoAdsController::SaveData() { file.Save(campaigns); }

void HalvoAdsController::FetchCampaigns() {
    // The stored list is loaded before the request, so earlier creatives can be shown even if no
    // answer comes. It is also what OnCampaigns compares the answer with.
    LoadData();
    const std::string url = fmt::format("{}/api/camp/get?appId={}&os={}", server, EscapeForUrl(appKey), OsCode());
    HttpClient::Instance().Get(url, Guard([this](const HttpResponse& response) { OnCampaigns(response); }));
}

void HalvoAdsController::OnCampaigns(const HttpResponse& response) {
    auto received = ReadAnswer<AdsCampaignCollection>(response, "Fetching the campaigns");
    // A failed request or an answer without a list leaves the stored campaigns as they are.
    if (!received || !received->result) return;
    for (const AdsCampaign& campaign : *received->result) {
        // A campaign is skipped only if it is known and all its files are there. If its time
        // changed from 100 to 200, all its creatives are queued again, including those already
        // cached.
        if (!campaigns.IsCampaignNew(campaign) && campaign.IsCampaignCached()) continue;
        downloads.insert(downloads.end(), campaign.arrImages.begin(), campaign.arrImages.end());
    }
    // The list may be replaced only after the loop, which still needs the old one. It is saved
    // before the downloads finish, and a file that is still missing at the next fetch makes its
    // campaign incomplete and queues it again.
    campaigns = std::move(*received);
    SaveData();
    // DownloadNext dereferences GetAdsPath without a test, so entries without a path must leave
    // the queue here.
    std::erase_if(downloads, [this](const AdsElement& creative) {
        const bool isSafe = creative.GetAdsPath() && MayFetch(creative.url);
        if (!isSafe) Log::Warn("The creative \"{}\" has an unsafe name or address and is left out", creative.name);
        return !isSafe;
    });
    DownloadNext();
}

// A bare path leads to the in-process stand-in, which no outside server has any business naming.
bool HalvoAdsController::MayFetch(const std::string& url) const {
    return IsStandInUrl(url) ? server.empty() : CheckUrl(url).empty();
}

void HalvoAdsController::DownloadNext() {
    if (downloads.empty()) return;
    HttpClient::Instance().Download(downloads.front().url, Guard([this](const HttpResponse& response) {
                                        // The entry stays at the front until its answer has been
                                        // handled. This reference ends with pop_front, so nothing
                                        // may use it after that.
                                        const AdsElement& creative = downloads.front();
                                        if (!response.Succeeded() || response.body.empty()) {
                                            Log::Info("Downloading \"{}\" failed: {}", creative.name,
                                                      response.ErrorText());
                                        } else if (!WriteFileAtomically(*creative.GetAdsPath(), response.body)) {
                                            Log::Info("Fail to cache ads \"{}\"", creative.name);
                                        }
                                        // A failed download is dropped like a finished one, so one
                                        // bad file does not hold up the rest.
                                        downloads.pop_front();
                                        DownloadNext();
                                    }));
}

void HalvoAdsController::UpdateAdsCampaign(const AdsElement& creative, CampaignAct act) const {
    // The creative should come from GetAdsElementWithType: its id is then the campaign's, as
    // campId requires, and its type is a number. std::stoi throws on text that is not one.
    const AdsCampaignStatus status{appKey, Device::Instance().UniqueId(), creative.id, OsCode(),
                                   act,    std::stoi(creative.type)};
    HttpClient::Instance().PostJson(server + "/api/camp/update", ToJson(status), [](const HttpResponse& response) {
        Log::Debug("Status Code: {}", response.status);
    });
}

// --- Showing

std::vector<AdsElement> HalvoAdsController::GetAdsElementWithType(CreativeType type) const {
    std::vector<AdsElement> available;
    if (!campaigns.result) return available;
    for (const AdsCampaign& campaign : *campaigns.result) {
        for (const AdsElement& creative : campaign.arrImages) {
            if (!creative.Is(type) || !creative.IsAdsAvaiable()) continue;
            // The copy carries the campaign's id and target in place of the creative's own, which
            // is what CreativeLink opens and UpdateAdsCampaign reports.
            available.push_back({creative.type, creative.url, creative.name, campaign.targetUrl, campaign.id});
        }
    }
    return available;
}

std::vector<AdsElement> HalvoAdsController::Either(CreativeType landscape, CreativeType portrait) const {
    std::vector<AdsElement> creatives = GetAdsElementWithType(landscape);
    for (AdsElement& creative : GetAdsElementWithType(portrait)) creatives.push_back(std::move(creative));
    return creatives;
}

// Asking does not use up the offline video; only ShowVideoAds does that.
bool HalvoAdsController::IsVideoRewardAdsReady() {
    return (Device::Instance().IsReachable() || canShowRewardOffline) && !Videos().empty();
}

// These videos cannot be closed without their reward, which is all that the closed callback would tell.
void HalvoAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback /*onAdClosed*/) {
    // The exchange runs only without a connection, so videos shown online leave the offline one
    // unspent. Of two calls made offline, the second returns here.
    if (!Device::Instance().IsReachable() && !std::exchange(canShowRewardOffline, false)) return;
    const std::vector<AdsElement> videos = Videos();
    // Returns without running the reward callback, so callers should ask IsVideoRewardAdsReady
    // first.
    if (videos.empty()) return;
    const AdsElement& video = Random::Pick(videos);
    SpawnSystemPanel<HalvoVideoAds>(video, std::move(onUserEarnedReward));
    UpdateAdsCampaign(video, CampaignAct::Displayed);
}

void HalvoAdsController::ShowInterstitial(Callback onAdClosed) {
    const std::vector<AdsElement> pictures = Pictures();
    // With no picture cached, onAdClosed is not run. A caller that waits for it has to check
    // IsInterstitialAdsReady beforehand.
    if (pictures.empty()) return;
    const AdsElement& picture = Random::Pick(pictures);
    SpawnSystemPanel<HalvoInterstitialAds>(picture, std::move(onAdClosed));
    UpdateAdsCampaign(picture, CampaignAct::Displayed);
}

void HalvoAdsController::LoadRewardedVideo() { Log::Error("Loading a cross-promotion video is not implemented"); }

void HalvoAdsController::LoadInterstitial() { Log::Error("Loading a cross-promotion picture is not implemented"); }

}  // namespace zestora
