// The place of something on the screen. It is asked every frame, so an overlay follows a control that moves and is
// right at any window shape.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace zestora {

class Node;

// In view space; nothing while the thing is hidden or gone.
using Spot = std::function<std::optional<Rect>()>;

// The node's tap area, or else its rectangle, or else its picture.
Spot SpotOf(Node* node);
// The same for whichever node the function gives at the time; it may give null.
Spot SpotOf(std::function<Node*()> find);
// The nearest active control of that name.
Spot SpotOfControl(std::string name);
Spot SpotAround(Vec3 worldPosition, Vec2 size);
// One rectangle around both, or around the one that is there.
Spot Joined(Spot first, Spot second);

}  // namespace zestora
