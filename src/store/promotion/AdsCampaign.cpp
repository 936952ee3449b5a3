/*
 * Maps the campaign messages to and from records, and ties each creative to its file in the cache
 * folder. The controller uses the checks here to decide what to download and what can be shown.
 */
#include "store/promotion/AdsCampaign.h"

#include <algorithm>

#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr char kCreativeFolder[] = "ads_inhouse";

bool IsPlainFileName(std::string_view name) {
    // Letters are compared as unsigned, because bytes above 127 could otherwise be negative and
    // count as control characters, which would refuse names in UTF-8.
    const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace

std::optional<std::filesystem::path> AdsElement::GetAdsPath() const {
    if (!IsPlainFileName(name)) return std::nullopt;
    return DataPath(kCreativeFolder) / name;
}

bool AdsElement::IsAdsAvaiable() const {
    const auto path = GetAdsPath();
    std::error_code unreadable;
    // Passing the error code makes a failed lookup return false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, unreadable);
}

void AdsElement::Fields(RecordIo& io) {
    io("type", type);
    io("url", url);
    io("name", name);
    io("targetUrl", targetUrl);
    io("id", id);
}

// A campaign without creatives counts as cached.
bool AdsCampaign::IsCampaignCached() const { return std::ranges::all_of(arrImages, &AdsElement::IsAdsAvaiable); }

void AdsCampaign::Fields(RecordIo& io) {
    io("id", id);
    io("pknId", pknId);
    io("targetUrl", targetUrl);
    io("arrImages", arrImages);
    io("time", time);
}

// The id and the time must both match. A known id with a changed time is new, and so is every
// campaign while no list is held.
bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
    const auto isSame = [&](const AdsCampaign& known) {
        return known.id == campaign.id && known.time == campaign.time;
    };
    return !result || std::ranges::none_of(*result, isSame);
}

void AdsCampaignCollection::Fields(RecordIo& io) {
    io("code", code);
    io("result", result);
}

void AdsCampaignStatus::Fields(RecordIo& io) {
    io("appId", appId);
    io("deviceId", deviceId);
    io("campId", campId);
    io("os", os);
    io("act", act);
    io("type", type);
}

}  // namespace zestora
