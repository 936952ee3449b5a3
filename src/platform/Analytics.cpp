/*
 * Writes analytics calls to a file of JSON lines and reads them back as plain text. The public
 * logging functions differ in the kind they hand to Append, which builds the line, makes room if
 * needed and writes it. ReadAnalyticsLog leaves the time and kind out of its entries.
 */
#include "platform/Analytics.h"

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

constexpr const char* kFileName = "analytics.jsonl";

void DropOlderHalf(const std::filesystem::path& path) {
    const std::string lines = Resources::ReadFile(path).value_or("");
    // The search starts half the cap, 262144 bytes, before the end, and the cut falls at the next
    // line break, so the first line kept is whole. A 524000-byte file is searched from 261856. If
    // no break follows, the file is emptied.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kAnalyticsFileCap / 2));
    WriteFileAtomically(path, cut == std::string::npos ? std::string_view() : std::string_view(lines).substr(cut + 1));
}

void Append(const char* kind, const std::string& name, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit keeps the type, so a number is stored as a JSON number. A repeated parameter
        // name overwrites the earlier value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const auto time = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
    const std::string line = WriteJson({{"time", time}, {"kind", kind}, {"name", name}, {"values", values}}) + '\n';

    const std::filesystem::path path = DataPath(kFileName);
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    // A missing file gives an error here and skips the trimming. The new line counts too: 524200
    // bytes plus 100 pass the cap of 524288.
    if (!missing && size + line.size() > kAnalyticsFileCap) DropOlderHalf(path);
    // Flushing inside the test brings a failed open and a failed write to the same log message.
    if (!(std::ofstream(path, std::ios::app) << line << std::flush)) Log::Debug("Cannot write {}", path.string());
}

}  // namespace

void LogEvent(const std::string& name, const AnalyticsParameters& parameters) { Append("event", name, parameters); }

void LogAttribution(const std::string& name, const AnalyticsParameters& parameters) {
    Append("attribution", name, parameters);
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Append("property", name, {{"value", value}});
}

std::vector<std::string> ReadAnalyticsLog() {
    const auto plain = [](const Json& value) {
        return value.is_string() ? value.get<std::string>() : WriteJson(value);
    };
    std::vector<std::string> entries;
    std::ifstream file(DataPath(kFileName));
    for (std::string line; std::getline(file, line);) {
        auto entry = ParseJson(line);
        // A line that is not a JSON object is skipped, and the ones after it are still read.
        if (!entry || !entry->is_object()) continue;
        std::string text = plain((*entry)["name"]);
        for (const auto& value : (*entry)["values"].items())
            text += fmt::format(" {}={}", value.key(), plain(value.value()));
        entries.push_back(std::move(text));
    }
    return entries;
}

}  // namespace zestora
