// Reports the player's answer to the tracking-consent prompt, on the platforms that show one.
#pragma once

#include "platform/Device.h"

namespace zestora {

struct AppTrackingTransparencyPanelController {
    static void OnAuthorizationRequestDone(TrackingConsent status);
};

}  // namespace zestora
