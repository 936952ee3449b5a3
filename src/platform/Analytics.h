// Analytics events, user properties and attribution events. Nothing leaves the machine: each becomes one JSON line of
// "analytics.jsonl" in the data folder, whose older half is dropped when the file outgrows its cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zestora {

constexpr std::size_t kAnalyticsFileCap = 512 * 1024;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The names that the analytics service predefines.
namespace StandardEvent {
constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kLevelStart = "level_start";
constexpr const char* kTutorialBegin = "tutorial_begin";
constexpr const char* kTutorialComplete = "tutorial_complete";
}  // namespace StandardEvent

namespace StandardParameter {
constexpr const char* kCurrencyName = "virtual_currency_name";
constexpr const char* kValue = "value";
constexpr const char* kItemName = "item_name";
constexpr const char* kLevelName = "level_name";
}  // namespace StandardParameter

// LogEvent("energy", {{"click", 1}}). None of these fails towards the caller.
void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
void LogAttribution(const std::string& name, const AnalyticsParameters& parameters = {});
void SetUserProperty(const std::string& name, const std::string& value);

// What the file holds, oldest first, each as "name key=value key=value": for tests and tools.
std::vector<std::string> ReadAnalyticsLog();

}  // namespace zestora
