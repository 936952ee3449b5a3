// The paths and messages that the game and its backend exchange for configuration and accounts; docs/backend.md
// describes them.
#pragma once

#include <map>
#include <string>

#include "platform/storage/Record.h"

namespace zestora::Protocol {

constexpr const char* kConfigPath = "/api/config";

struct ConfigAnswer {
    std::optional<std::map<std::string, std::string>> values;

    void Fields(RecordIo& io) { io("values", values); }
    void Validate() const { Require(values.has_value(), "there are no values"); }
};

}  // namespace zestora::Protocol
