/*
 * Judges a placement's stored views against limits handed in with each call, so a record carries
 * only its count and the time of its last view. OnShowAds writes both, and CanShowAds reads them
 * and clears a stale count on the way. The collection ties records to settings by name.
 */
#include "store/ads/AdsData.h"

#include <algorithm>

#include "foundation/data/TimeStamps.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr double kCountLifetime = 18 * kSecondsPerHour;

}  // namespace

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    const double sinceLastView = now - adsTimeStamp;
    // The age is that of the last view, so each new view keeps the earlier ones counted for
    // longer.
    if (sinceLastView > kCountLifetime) adsCount = 0;
    return GetRemainQuota(setting) > 0 && sinceLastView > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
    ++adsCount;
    adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
    // With 210 seconds left this gives 3, as the fraction is cut off; a cooldown already over
    // still gives 1.
    return static_cast<int>(std::max(1.0, (adsTimeStamp + setting.adsCooldown - now) / kSecondsPerMinute));
}

void AdsData::Fields(RecordIo& io) {
    io("adsName", adsName);
    io("adsCount", adsCount);
    io("adsTimeStamp", adsTimeStamp);
}

AdsDataCollection AdsDataCollection::Fresh(std::span<const AdsSetting> settings) {
    AdsDataCollection fresh;
    for (const AdsSetting& setting : settings) fresh.adsCollection.push_back({setting.adsName});
    return fresh;
}

void AdsDataCollection::UpdateAdsCollection(std::span<const AdsSetting> settings) {
    if (settings.size() <= adsCollection.size()) return;
    AdsDataCollection updated = Fresh(settings);
    for (AdsData& record : updated.adsCollection) {
        // The lookup searches the old list, which stays whole until the move below. Records whose
        // placement has no setting are dropped.
        if (const AdsData* stored = GetAdsDataByName(record.adsName)) record = *stored;
    }
    *this = std::move(updated);
}

AdsData* AdsDataCollection::GetAdsDataByName(std::string_view name) {
    // Searching from the back makes the last of several records with the same name win.
    const auto last = std::find_if(adsCollection.rbegin(), adsCollection.rend(),
                                   [name](const AdsData& record) { return record.adsName == name; });
    return last == adsCollection.rend() ? nullptr : &*last;
}

void AdsDataCollection::Fields(RecordIo& io) { io("adsCollection", adsCollection); }

}  // namespace zestora
