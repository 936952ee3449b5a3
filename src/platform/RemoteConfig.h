// The remote-configuration service: named texts that a server may put in place of packaged ones.
// A component implements it; without one the game simply runs on its packaged configuration.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace zestora {

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;
    enum class FetchResult { Succeeded, Cancelled, Failed };

    virtual ~RemoteConfig() = default;

    // Why the service cannot run here (a server address that it may not use, say); empty when it can.
    virtual std::string CheckDependencies() = 0;
    // The values of keys that the server does not name.
    virtual void SetDefaults(Values defaults) = 0;
    // Asks the server unless the last answer is younger than `cacheAge`. Calls `done` on the main thread.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchResult)> done) = 0;
    // Makes what was fetched the active values.
    virtual void Activate() = 0;
    virtual const Values& AllValues() const = 0;

    // Empty for a key that has no value.
    std::string GetString(const std::string& key) const {
        const auto value = AllValues().find(key);
        return value == AllValues().end() ? std::string() : value->second;
    }
};

}  // namespace zestora
