// A rectangle of a texture, with its size and pivot in design pixels.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace zestora {

struct Picture {
    // The widths of the edges that a nine-slice picture does not stretch.
    struct Slice {
        Vec2 leftBottom;
        Vec2 rightTop;
    };

    Rect bounds;                // around the pivot
    std::optional<Rect> solid;  // the part of them that is drawn on
    std::optional<Slice> slice;
    std::shared_ptr<Texture> texture;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};

    Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
};

}  // namespace zestora
