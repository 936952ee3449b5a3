/*
 * Opens a creative's target and reports when the player comes back, and decodes cached pictures
 * for display. A flag links the tap to the later resume, so that other pauses of the game report
 * nothing.
 */
#include "store/promotion/CreativeLink.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Pictures.h"
#include "platform/Device.h"
#include "store/promotion/HalvoAdsController.h"

namespace zestora {

void CreativeLink::OnClickAds() {
    const std::string& url = adsData.targetUrl;
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("market://")) {
        Log::Warn("Campaign \"{}\" leads to neither a web page nor a store, and is not opened", adsData.id);
        return;
    }
    shouldUpdateAdsStatus = true;
    Device::Instance().OpenUrl(url);
}

void CreativeLink::OnApplicationPause(bool paused) {
    // The order matters: on the pause itself the first test returns before the exchange, so the
    // flag lasts until the resume, which clears it and reports once.
    if (paused || !std::exchange(shouldUpdateAdsStatus, false)) return;
    HalvoAdsController::Instance().UpdateAdsCampaign(adsData, CampaignAct::CameBack);
}

std::shared_ptr<const Picture> DecodeCreative(const AdsElement& creative) {
    const auto path = creative.GetAdsPath();
    const auto bytes = path ? Resources::ReadFile(*path) : std::nullopt;
    return bytes ? Pictures::Decode(*bytes, creative.name) : nullptr;
}

}  // namespace zestora
