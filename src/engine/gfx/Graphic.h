// Base of the components that draw.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Painter;

// What a graphic inherits from its node and that node's ancestors, in view space.
struct DrawState {
    Affine transform;
    Color tint;  // alpha included
    bool grey = false;
    std::optional<Rect> clip;
};

class Graphic : public Component {
public:
    // Called before the node's children are visited, and only when a frame is really drawn.
    virtual void Pose() {}
    virtual void Draw(Painter& /*painter*/, const DrawState& /*state*/) {}
};

}  // namespace zestora
