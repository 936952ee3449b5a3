/*
 * Builds the service entries once, in layers: the packaged file, the local file over it, and then
 * the server override. The order in the constructor decides which value wins. The two URLs that
 * may follow `serverUrl` come last, when it is final.
 */
#include "platform/ServiceSettings.h"

#include "engine/core/Resources.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr const char* kPackagedSettings = "config/settings.json";
constexpr const char* kLocalSettings = "settings.json";

void Overlay(ServiceSettings::Entries& entries, const std::optional<std::string>& text, std::string_view source) {
    try {
        // The entries so far are the base for the new text. A RecordError leaves the assignment
        // undone, so the earlier layers stay.
        if (text) entries = FromJson(*text, entries);
    } catch (const RecordError& error) {
        LogRecordError(source, error);
    }
}

}  // namespace

void ServiceSettings::Entries::Fields(RecordIo& io) {
    io("serverUrl", serverUrl);
    io("eventLogUrl", eventLogUrl);
    io("crossPromotionUrl", crossPromotionUrl);
    io("newsletterHost", newsletterHost);
    io("privacyPolicyHost", privacyPolicyHost);
    io("feedbackAddress", feedbackAddress);
    io("appKey", appKey);
    io("adsAppKey", adsAppKey);
}

ServiceSettings::ServiceSettings(const std::string& serverOverride) {
    Overlay(entries, Resources::Read(kPackagedSettings), kPackagedSettings);
    Overlay(entries, Resources::ReadFile(DataPath(kLocalSettings)), DataPath(kLocalSettings).string());
    if (!serverOverride.empty()) entries.serverUrl = serverOverride;
    for (std::string* url : {&entries.eventLogUrl, &entries.crossPromotionUrl}) {
        // An override replaces these two even where a file filled them in; without one, only an
        // empty URL takes `serverUrl`.
        if (url->empty() || !serverOverride.empty()) *url = entries.serverUrl;
    }
}

}  // namespace zestora
