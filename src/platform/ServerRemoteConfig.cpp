/*
 * Values pass through three maps: an accepted answer fills `fetched`, Activate copies that to
 * `active`, and the defaults fill the keys that are left. AllValues gives `active`, so a fetch
 * changes nothing for readers until Activate runs.
 */
#include "platform/ServerRemoteConfig.h"

#include "platform/ServiceSettings.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ReadAnswer.h"
#include "platform/http/Url.h"

namespace zestora {
namespace {

std::string ConfigUrl() { return ServiceSettings::Instance().Values().serverUrl + Protocol::kConfigPath; }

}  // namespace

std::string ServerRemoteConfig::CheckDependencies() {
    const std::string problem = CheckUrl(ConfigUrl());
    return problem.empty() ? problem : fmt::format("{}: {}", ConfigUrl(), problem);
}

void ServerRemoteConfig::SetDefaults(Values newDefaults) {
    defaults = std::move(newDefaults);
    active.insert(defaults.begin(), defaults.end());
}

void ServerRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(FetchResult)> done) {
    // With a `cacheAge` of one hour, an answer ten minutes old ends the call here, and `done` runs
    // before Fetch returns. A failed answer leaves `fetchedAt` as it was.
    if (fetchedAt && Clock::UtcNow() - *fetchedAt < cacheAge) return done(FetchResult::Succeeded);
    HttpClient::Instance().Get(ConfigUrl(), Guard([this, done](const HttpResponse& answer) { done(Accept(answer)); }));
}

void ServerRemoteConfig::Activate() {
    active = fetched;
    // insert skips keys that are already there, so the server's values win over the defaults.
    active.insert(defaults.begin(), defaults.end());
}

RemoteConfig::FetchResult ServerRemoteConfig::Accept(const HttpResponse& response) {
    auto answer = ReadAnswer<Protocol::ConfigAnswer>(response, "The remote configuration");
    if (!answer) return FetchResult::Failed;
    fetched = std::move(*answer->values);
    fetchedAt = Clock::UtcNow();
    return FetchResult::Succeeded;
}

}  // namespace zestora
