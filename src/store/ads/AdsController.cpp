/*
 * Decides whether an ad may be shown, passes the request to a provider among the child nodes and
 * keeps a saved record for each placement. A placement's name leads to its record and, through
 * that, to its setting; CanShowAds compares the two at the current local time. Rewarded videos
 * pass through CanWatchVideo or OfferVideo and then WatchVideo, which records the view and pays.
 * Interstitials pass through ShowInterstitialIfDue, which also asks the pacing and continues the
 * game when no ad is shown.
 */
#include "store/ads/AdsController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Device.h"
#include "platform/storage/SaveBatch.h"
#include "store/ads/AdScreen.h"
#include "store/ads/IronsourceAdsController.h"

namespace zestora {

void AdsController::InitAds() {
    const PlayerClassifyController& classify = PlayerClassifyController::Instance();
    adsSettings = classify.GetAdsSettings().adsSettings;
    pacing.condition = classify.GetAdsFullCondition();
    // The settings must be read first, since the stored records are updated from them.
    adsDataCollection.UpdateAdsCollection(adsSettings);
}

std::vector<IAdsInterface*> AdsController::Providers() const {
    std::vector<IAdsInterface*> providers;
    for (const Node* child : GetNode().Children()) {
        // Children without an ad interface are skipped. The order of the children is the order in
        // which providers are tried.
        if (auto* provider = child->Get<IAdsInterface>()) providers.push_back(provider);
    }
    return providers;
}

// --- Placements

AdsData& AdsController::Record(const std::string& adsName) {
    AdsData* stored = adsDataCollection.GetAdsDataByName(adsName);
    // An unknown placement gets a blank record, wiped on each such lookup, so callers need no null
    // check and what they write to it is not saved.
    return stored ? *stored : (blankRecord = AdsData{});
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& adsName) const {
    // Searches from the back, so the last of several settings with the same name wins. A missing
    // one yields a default AdsSetting.
    const auto last = std::find_if(adsSettings.rbegin(), adsSettings.rend(),
                                   [&](const AdsSetting& setting) { return setting.adsName == adsName; });
    return last == adsSettings.rend() ? AdsSetting{} : *last;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    AdsData& record = Record(adsName);
    // The setting is looked up by the record's own name, so an unknown placement is judged by the
    // blank record's name and not by the one passed in.
    return record.CanShowAds(GetAdsSettingByName(record.adsName), LocalStamp());
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    FirebaseServiceController::Instance().TrackingAdsViewed(adsName);
    // The view is entered in the record before the save, so the file includes it.
    Record(adsName).OnShowAds(LocalStamp());
    SaveAdsData();
}

// Changes only the record in memory; SaveAdsData is what writes it to the file.
void AdsController::ResetAdsCount(const std::string& adsName) { Record(adsName).adsCount = 0; }

int AdsController::GetRemainQuota(const std::string& adsName) {
    const AdsData& record = Record(adsName);
    return record.GetRemainQuota(GetAdsSettingByName(record.adsName));
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
    const AdsData& record = Record(adsName);
    return record.GetAdsCooldown(GetAdsSettingByName(record.adsName), LocalStamp());
}

void AdsController::LoadAdsData() {
    if (auto stored = file.Load<AdsDataCollection>()) {
        adsDataCollection = std::move(*stored);
    } else {
        // With nothing to load, fresh records are made from the current settings and saved at
        // once.
        ResetData();
    }
}

void AdsController::SaveAdsData() { file.Save(adsDataCollection); }

void AdsController::ResetData() {
    adsDataCollection = AdsDataCollection::Fresh(adsSettings);
    SaveAdsData();
}

// --- Rewarded videos

IAdsInterface* AdsController::ReadyVideoProvider() const {
    for (IAdsInterface* provider : Providers()) {
        if (provider->IsVideoRewardAdsReady()) return provider;
    }
    return nullptr;
}

bool AdsController::IsRewardVideoAdsReady() { return ReadyVideoProvider() != nullptr; }

void AdsController::ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed) {
    // Two fingers can reach two video buttons before the first ad covers them.
    if (Find<AdScreen>()) return;
    // With no video ready, or an ad already on screen, neither callback runs. Callers can ask
    // CanWatchVideo first.
    if (IAdsInterface* provider = ReadyVideoProvider()) {
        provider->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
    }
}

bool AdsController::CanWatchVideo(const std::string& adsName) { return IsRewardVideoAdsReady() && CanShowAds(adsName); }

bool AdsController::OfferVideo(const std::string& adsName) {
    // The offer is tracked only when the video can be watched, so refused offers are not counted
    // as shown.
    if (!CanWatchVideo(adsName)) return false;
    FirebaseServiceController::Instance().TrackingAdsShow(adsName);
    return true;
}

void AdsController::WatchVideo(const Tracked& owner, const std::string& adsName, Callback onEarned, Callback onClosed) {
    // What the video pays is saved with its view as one save, preferences included, so that a game killed right after
    // keeps both and a disk that refuses one keeps neither. A placement that hands its reward over a moment later keeps
    // it among the unclaimed rewards until then.
    const auto recordAndPay = [this, adsName, onEarned = std::move(onEarned)] {
        // Lives until the end of the lambda, so the ad record, the reward and the game data all
        // fall within it.
        const SaveBatch::Together oneSave;
        OnWatchAdsCompleted(adsName);
        onEarned();
        DataController::Instance().SaveData(false);
    };
    // Both callbacks are tied to the owner through Guard. An empty onClosed is passed on empty
    // instead of being wrapped, so it can still be recognised as missing.
    ShowVideoReward(owner.Guard(recordAndPay), onClosed ? owner.Guard(std::move(onClosed)) : Callback{});
}

// --- Interstitials

bool AdsController::CanShowIntersAds(int chapter, int level, InterstitialTrigger trigger) {
    const PlayerClassifyController& classify = PlayerClassifyController::Instance();
    if (DataController::Instance().RemoveAds() || !Device::Instance().IsReachable()) return false;
    if (!CanShowAds(Placement::kNoInterstitial)) return false;
    // Only players whose money value is below the first threshold get interstitials; one exactly
    // at the threshold gets none.
    if (classify.MoneyValue() >= classify.Data().moneyThresholds.front()) return false;
    // Comes last because the pacing is told of the trigger here: one refused by an earlier check
    // never reaches it.
    return pacing.OnTrigger(chapter, level, trigger, Time::Now());
}

void AdsController::ShowInterstitial(Callback onIntersAdsClosed) {
    if (Device::Instance().IsReachable() && IronsourceAdsController::TryInstance()) {
        // The window restarts before a provider is found, so an attempt with no ad ready also
        // delays the next one.
        ResetTimeStamp();
        for (IAdsInterface* provider : Providers()) {
            if (provider->IsInterstitialAdsReady()) {
                // The counts are reset only when a provider is ready, unlike the window above.
                pacing.ResetCounts();
                ++interstitialDisplayedCount;
                provider->ShowInterstitial(std::move(onIntersAdsClosed));
                // Returning here keeps the callback from running twice: the provider now has it,
                // and the line at the end serves only the cases without an ad.
                return;
            }
            Log::Debug("No Interestitial Ads to show");
        }
    }
    if (onIntersAdsClosed) onIntersAdsClosed();
}

void AdsController::ShowInterstitialIfDue(int chapter, int level, InterstitialTrigger trigger, Callback then) {
    if (CanShowIntersAds(chapter, level, trigger)) {
        ShowInterstitial(std::move(then));
    } else if (then) {
        // The game continues through the same callback when no ad is due, so callers need not
        // handle that case.
        then();
    }
}

void AdsController::ResetTimeStamp() { pacing.RestartWindow(Time::Now()); }

}  // namespace zestora
