// The --size option of the game and its tools.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace zestora {

// Reads "1280x720". Any other form, or an absurd size, throws with a message for the user.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace zestora
