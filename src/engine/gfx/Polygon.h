// A small convex polygon that can be cut along straight lines, its texture and colours following.
#pragma once

#include <array>
#include <span>

#include "engine/gfx/Painter.h"

namespace zestora {

class Polygon {
public:
    explicit Polygon(std::span<const Vertex> quad);

    // Keeps the side of the line through `point` that `normal` points to. Good for four cuts.
    Polygon& Cut(Vec2 point, Vec2 normal);

    // Calls `use` with each of the quads that together cover the polygon.
    template <class Use>
    void ForEachQuad(Use use) const {
        for (std::size_t i = 1; i + 1 < count; i += 2) {
            use(std::array{corners[0], corners[i], corners[i + 1], corners[i + 2 < count ? i + 2 : i + 1]});
        }
    }

private:
    std::array<Vertex, 8> corners;
    std::size_t count = 0;
};

}  // namespace zestora
