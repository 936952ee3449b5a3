// The JSON type in full. Slow to compile: include it only from source files that read or write JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace zestora {

// Gives nothing for a text that is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);
// Never throws: bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json, int indent = -1);
// Reads a packaged document; a missing or malformed one is logged as an error.
std::optional<Json> LoadJson(std::string_view resourcePath);

}  // namespace zestora
