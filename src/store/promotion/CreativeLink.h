// What a creative on show does when tapped: it opens its campaign's target, and reports the player's return from there.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "store/promotion/AdsCampaign.h"

namespace zestora {

struct Picture;

class CreativeLink : public Component {
public:
    explicit CreativeLink(AdsElement creative) : adsData(std::move(creative)) {}

    void OnClickAds();

private:
    void OnApplicationPause(bool paused) override;

    AdsElement adsData;
    bool shouldUpdateAdsStatus = false;
};

// Null when the cached file is missing or is not a picture.
std::shared_ptr<const Picture> DecodeCreative(const AdsElement& creative);

}  // namespace zestora
