// The addresses and keys of the outside services; docs/settings.md describes them. The packaged
// config/settings.json gives the values, and a "settings.json" in the data folder may override any of them.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zestora {

class RecordIo;

class ServiceSettings : public Component, public Singleton<ServiceSettings> {
public:
    struct Entries {
        std::string serverUrl;          // empty: the in-process stand-in
        std::string eventLogUrl;        // empty: as serverUrl
        std::string crossPromotionUrl;  // empty: as serverUrl
        std::string newsletterHost;
        std::string privacyPolicyHost;
        std::string feedbackAddress;
        std::string appKey;
        std::string adsAppKey;

        void Fields(RecordIo& io);
    };

    // A server named on the command line takes the place of every server in the files.
    explicit ServiceSettings(const std::string& serverOverride);

    const Entries& Values() const { return entries; }

private:
    Entries entries;
};

}  // namespace zestora
