// The steam, smoke and splashes that rise from a station.
#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/Particles.h"

namespace zestora {

// "steam", "smoke", "sizzle", "bubbles", "heat" or "chips"; nothing for any other name.
std::optional<ParticleStyle> CookingEffect(std::string_view name);

}  // namespace zestora
