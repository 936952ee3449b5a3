// The remote configuration as the game's server gives it. Values last for the run: a start without an answer plays
// on the packaged configuration.
#pragma once

#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "platform/RemoteConfig.h"

namespace zestora {

struct HttpResponse;

class ServerRemoteConfig : public Component, public RemoteConfig {
public:
    std::string CheckDependencies() override;
    void SetDefaults(Values newDefaults) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchResult)> done) override;
    void Activate() override;
    const Values& AllValues() const override { return active; }

private:
    FetchResult Accept(const HttpResponse& response);

    Values defaults;
    Values fetched;
    Values active;
    std::optional<DateTime> fetchedAt;
};

}  // namespace zestora
