// Marks what dims the scene and takes its taps, as an open panel or a tutorial's step does. While one is shown the
// notices stand over the dimmed top of the screen, away from the controls that the cover leaves within reach.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

struct SceneCover : Component {};

}  // namespace zestora
