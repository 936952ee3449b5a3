// The messages of the cross-promotion server. The campaign list is also what "ads_inhouse_data.dat" holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;

enum class CreativeType { Icon = 1, PortraitPicture = 4, LandscapePicture, PortraitVideo, LandscapeVideo };
enum class CampaignAct { Displayed = 1, CameBack };

// A creative: one picture or video of a campaign.
struct AdsElement {
    std::string type;  // a CreativeType's number
    std::string url;
    std::string name;  // of the cached file
    std::string targetUrl;
    std::string id;

    bool Is(CreativeType wanted) const { return type == std::to_string(static_cast<int>(wanted)); }
    // Creatives have a folder to themselves, so that no name can replace a file of the game's. Nothing when the name
    // would lead out of it.
    std::optional<std::filesystem::path> GetAdsPath() const;
    bool IsAdsAvaiable() const;

    void Fields(RecordIo& io);
};

struct AdsCampaign {
    std::string id;
    std::string pknId;
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    std::int64_t time = 0;  // changes when the creatives do

    bool IsCampaignCached() const;

    void Fields(RecordIo& io);
};

struct AdsCampaignCollection {
    int code = 0;
    std::optional<std::vector<AdsCampaign>> result;  // absent when the server has nothing new

    bool IsCampaignNew(const AdsCampaign& campaign) const;

    void Fields(RecordIo& io);
};

struct AdsCampaignStatus {
    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = 0;
    CampaignAct act = CampaignAct::Displayed;
    int type = 0;

    void Fields(RecordIo& io);
};

}  // namespace zestora
