// How often each placement has been watched: the record in "ads_data.dat". Times are stamps of the local clock.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/PlayerClassifyData.h"

namespace zestora {

struct AdsData {
    std::string adsName = "default";
    int adsCount = 0;
    double adsTimeStamp = 0;  // of the last completed view

    // Forgets the count once the last view is 18 hours old.
    bool CanShowAds(const AdsSetting& setting, double now);
    void OnShowAds(double now);
    int GetRemainQuota(const AdsSetting& setting) const { return setting.adsQuota - adsCount; }
    // In minutes, at least 1.
    int GetAdsCooldown(const AdsSetting& setting, double now) const;

    void Fields(RecordIo& io);
};

struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    static AdsDataCollection Fresh(std::span<const AdsSetting> settings);
    // Rebuilds the list, keeping the known counters, when there are more settings than records.
    void UpdateAdsCollection(std::span<const AdsSetting> settings);
    // Null for a placement without a record.
    AdsData* GetAdsDataByName(std::string_view name);

    void Fields(RecordIo& io);
};

}  // namespace zestora
