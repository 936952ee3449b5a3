// Reads kitchen files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stations/kitchen/KitchenData.h"

namespace zestora {

// The scene names of all packaged kitchens.
std::vector<std::string> KitchenNames();

// A missing or faulty file is logged and gives nothing.
std::optional<KitchenData> LoadKitchen(const std::string& sceneName);

// Reads the text and checks its wiring. Throws a KitchenError that names `file`.
KitchenData ParseKitchen(std::string_view text, const std::string& file);

}  // namespace zestora
