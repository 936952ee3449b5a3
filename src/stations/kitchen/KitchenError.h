// A fault in a kitchen's data. Its text reads "<file>: <key>: <reason>".
#pragma once

#include <stdexcept>
#include <string>

namespace zestora {

struct KitchenError : std::runtime_error {
    KitchenError(const std::string& file, const std::string& key, const std::string& reason)
        : std::runtime_error(file + ": " + (key.empty() ? "" : key + ": ") + reason) {}
};

}  // namespace zestora
