// Marks a video that takes the whole screen. While one is shown the notices give way to it, as they would to a
// network's video, which a phone draws above the game.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

struct FullScreenVideo : Component {};

}  // namespace zestora
