/*
 * Builds a JSON object piece by piece as text. The Add overloads turn their value into JSON and
 * end in AddJson, which appends it to the fields; failures also clear the ok flag, which Line
 * writes first. A key added twice is written twice.
 */
#include "playtest/Report.h"

#include <fmt/core.h>

#include "engine/core/Json.h"

namespace zestora {

Report& Report::Add(const std::string& key, bool value) { return AddJson(key, value ? "true" : "false"); }

Report& Report::Add(const std::string& key, double value) {
    // Keeps three decimals: 0.12345 is written as 0.123.
    return AddJson(key, WriteJson(std::round(value * 1000) / 1000));
}

Report& Report::Add(const std::string& key, const std::string& text) { return AddJson(key, WriteJson(text)); }

Report& Report::Add(const std::string& key, const std::vector<std::string>& texts) {
    return AddJson(key, WriteJson(texts));
}

Report& Report::Add(const std::string& key, const std::vector<Report>& objects) {
    std::string list;
    for (const Report& object : objects) {
        // The first field's comma is cut off, so ",\"a\":1" becomes {"a":1}. An inner report's ok
        // flag is neither written nor passed on.
        list += fmt::format("{}{{{}}}", list.empty() ? "" : ",", object.fields.empty() ? "" : object.fields.substr(1));
    }
    return AddJson(key, "[" + list + "]");
}

Report& Report::AddJson(const std::string& key, const std::string& json) {
    fields += fmt::format(",{}:{}", WriteJson(key), json);
    return *this;
}

Report& Report::AddFaults(const std::string& key, const std::vector<std::string>& faults) {
    // Once false it stays false, whatever lists follow.
    ok = ok && faults.empty();
    return Add(key, faults);
}

Report& Report::Fail(const std::string& reason) {
    ok = false;
    return Add("error", reason);
}

// The fields bring their own comma: {"ok":true,"a":1}, or {"ok":true} when there are none.
std::string Report::Line() const { return fmt::format("{{\"ok\":{}{}}}", ok, fields); }

}  // namespace zestora
