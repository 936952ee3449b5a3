// The game's logo, about 1280 by 480, with letters that hop in turn.
#pragma once

#include "engine/scene/Node.h"

namespace zestora {

// With `dropsIn`, the letters first fall into place.
Node& AddLogo(Node& parent, Vec2 at, bool dropsIn);

}  // namespace zestora
