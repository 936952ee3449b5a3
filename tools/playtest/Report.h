// One line of JSON that the tool prints.
#pragma once

#include <concepts>
#include <string>
#include <vector>

namespace zestora {

class Report {
public:
    Report& Add(const std::string& key, bool value);
    Report& Add(const std::string& key, double value);
    Report& Add(const std::string& key, std::integral auto value) { return AddJson(key, std::to_string(value)); }
    Report& Add(const std::string& key, const char* text) { return Add(key, std::string(text)); }
    Report& Add(const std::string& key, const std::string& text);
    Report& Add(const std::string& key, const std::vector<std::string>& texts);
    Report& Add(const std::string& key, const std::vector<Report>& objects);
    Report& AddJson(const std::string& key, const std::string& json);

    // Adds the list, and makes the report a failure unless it is empty.
    Report& AddFaults(const std::string& key, const std::vector<std::string>& faults);
    Report& Fail(const std::string& reason);
    bool IsOk() const { return ok; }

    std::string Line() const;

private:
    std::string fields;  // each with a comma before it
    bool ok = true;
};

}  // namespace zestora
