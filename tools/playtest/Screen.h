// What a player can see and reach on the running engine's screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zestora {

class Text;

struct TapSpot {
    std::string name;  // of the control's node
    Vec2 pixel;
};

// Every control that a tap would reach now, or only those of one name, each with a place where it would.
std::vector<TapSpot> ReachableControls(const std::string& name = {});
// The texts that are drawn inside the view, from the farthest to the nearest.
std::vector<const Text*> VisibleTexts();

}  // namespace zestora
