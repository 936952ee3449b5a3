// What the fuzzers run on: the save's managers and the packaged tables, with a remote configuration that they fill.
#pragma once

#include <cstdlib>
#include <optional>
#include <string_view>

#include "foundation/data/DataController.h"
#include "platform/RemoteConfig.h"
#include "platform/storage/Record.h"

namespace zestora {

// Each fuzzer defines this. It may end in a crash or a sanitizer's report, or by failing Expect.
void Fuzz(std::string_view input);

class FuzzedRemoteConfig : public Component, public RemoteConfig {
public:
    Values values;

    std::string CheckDependencies() override { return {}; }
    void SetDefaults(Values) override {}
    void Fetch(std::chrono::seconds, std::function<void(FetchResult)>) override {}
    void Activate() override {}
    const Values& AllValues() const override { return values; }
};

void Expect(bool condition, const char* promise);

// Nothing when the text is refused. What is accepted must survive being written and read again.
template <class T>
std::optional<T> Accepted(std::string_view text) {
    std::optional<T> record;
    try {
        record = FromJson<T>(text);
    } catch (const RecordError&) {
        return std::nullopt;
    }
    const std::string written = ToJson(*record);
    Expect(ToJson(FromJson<T>(written)) == written, "a record reads back as it was written");
    return record;
}

// Ask what the menu and a level ask.
void Consult(const RestaurantData& restaurant);
void PlayOn(GameData save);

}  // namespace zestora
