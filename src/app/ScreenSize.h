// The --size option of the game and its tools.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace zestora {

// Reads "1280x720"; nothing for any other form or an absurd size.
std::optional<glm::ivec2> ParseScreenSize(const std::string& text);

}  // namespace zestora
