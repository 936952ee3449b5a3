/*
 * Logs the consent status with the advertising id and sends one analytics event named after the
 * status.
 */
#include "foundation/online/AppTrackingTransparencyPanelController.h"

#include <array>

#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace zestora {

void AppTrackingTransparencyPanelController::OnAuthorizationRequestDone(TrackingConsent status) {
    constexpr std::array kEvents{"att_NOT_DETERMINED", "att_RESTRICTED", "att_DENIED", "att_AUTHORIZED"};
    const auto code = static_cast<std::size_t>(status);
    Log::Debug("Tracking consent {}, advertising id \"{}\"", code, Device::Instance().AdvertisingId());
    // A status outside the table sends no event; a negative one becomes a huge unsigned number and
    // fails the same test.
    if (code < kEvents.size()) LogEvent(kEvents[code], {{"selected", 1}});
}

}  // namespace zestora
