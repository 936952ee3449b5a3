/*
 * Hands addresses to the device to open: the store entry by its app scheme, web pages over https,
 * and feedback as a mailto link. Hosts and the mail address come from ServiceSettings.
 */
#include "foundation/shell/Links.h"

#include <fmt/core.h>
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Url.h"

namespace zestora {

namespace {

// `host` comes without a scheme, and `path` must begin with a slash, since nothing is put between
// them.
void OpenPage(const std::string& host, const char* path) { Device::Instance().OpenUrl("https://" + host + path); }

}  // namespace

void OpenStorePage() { Device::Instance().OpenUrl("market://details?id=com.pellix.zestora"); }

void OpenNewsletterPage() {
    OpenPage(ServiceSettings::Instance().Values().newsletterHost, "/subscribe/p52zestora.html");
}

void OpenPrivacyPolicy() { OpenPage(ServiceSettings::Instance().Values().privacyPolicyHost, "/privacy-policy"); }

void OpenFeedbackMail() {
    Device& device = Device::Instance();
    const std::string subject = fmt::format(
        "Zestora Feedback_id_{}_{}_{}_{}_{}", DataController::Instance().GetGameData().userID, device.UniqueId(),
        device.Model(), device.AppVersion(), PlayerClassifyController::Instance().GetPlayerClassifyLevel());
    // Subject and body are escaped one by one, so that a space or an "&" in a device model cannot
    // break the link's query.
    device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::Instance().Values().feedbackAddress,
                               EscapeForUrl(subject), EscapeForUrl("Here is some thoughts")));
}

}  // namespace zestora
