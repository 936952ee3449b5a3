/*
 * Lays a mesh over the whole view and puts the dimming into its corner colours. Draw gets the
 * columns and rows from MeshLines and a row of colours at a time from ColorsAlong, merges
 * neighbours that look alike, and paints everything in one call. Holes and mesh are both in view
 * space, so of the node's state only tint and greyness count here.
 */
#include "engine/gfx/Spotlight.h"

#include <algorithm>

#include "engine/gfx/PaintPicture.h"

namespace zestora {
namespace {

// The dimming sets in just inside a hole's edge and is complete a little way outside.
constexpr float kFadeStart = -6;
constexpr float kFadeEnd = 26;
constexpr float kMeshStep = 8;

// A radius beyond half the shorter side would break the distance formula; a 100 x 60 hole gets at
// most 30.
float RadiusOf(const Rect& hole, float wanted) { return std::min({wanted, hole.Size().x / 2, hole.Size().y / 2}); }

// Signed distance to a rounded rectangle, negative inside. For a 100 x 100 hole with radius 20, a
// point 10 to the right of the edge at mid-height has `beyond` (30, -30), and 30 + 0 - 20 = 10.
float DistanceOutside(const Rect& hole, float radius, Vec2 point) {
    const Vec2 beyond = glm::abs(point - hole.Centre()) - hole.Size() * 0.5f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// Where the mesh is cut along one axis: finely across each hole's edges and corners, and nowhere else.
std::vector<float> MeshLines(const Spotlight& light, const Rect& view, int axis) {
    std::vector<float> lines{view.min[axis], view.max[axis]};
    for (const Rect& hole : light.holes) {
        const float depth = std::max(RadiusOf(hole, light.cornerRadius), -kFadeStart);
        // With a depth of 70 the offsets run 26, 18, 10 and so on to -70, so the lines cover the
        // fade and the full curve of the corner.
        for (float offset = kFadeEnd; offset > -depth - kMeshStep; offset -= kMeshStep) {
            lines.push_back(std::clamp(hole.min[axis] - offset, lines[0], lines[1]));
            lines.push_back(std::clamp(hole.max[axis] + offset, lines[0], lines[1]));
        }
    }
    std::ranges::sort(lines);
    // Lines clamped to the view's edge coincide there and would make quads without width.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::vector<PackedColor> ColorsAlong(const Spotlight& light, Color dim, const std::vector<float>& columns, float y) {
    std::vector<PackedColor> colors;
    colors.reserve(columns.size());
    for (const float x : columns) {
        // Starting at the far end of the fade leaves a view without holes fully dimmed; taking the
        // minimum joins holes that overlap.
        float distance = kFadeEnd;
        for (const Rect& hole : light.holes) {
            distance = std::min(distance, DistanceOutside(hole, RadiusOf(hole, light.cornerRadius), {x, y}));
        }
        colors.push_back(Pack(dim.WithAlpha(dim.a * glm::smoothstep(kFadeStart, kFadeEnd, distance))));
    }
    return colors;
}

}  // namespace

void Spotlight::Draw(Painter& painter, const DrawState& state) {
    const Color dim = Shade(color, state);
    const std::vector<float> columns = MeshLines(*this, painter.View(), 0);
    const std::vector<float> rows = MeshLines(*this, painter.View(), 1);

    std::vector<Vertex> quads;
    std::vector<PackedColor> below = ColorsAlong(*this, dim, columns, rows[0]);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::vector<PackedColor> above = ColorsAlong(*this, dim, columns, rows[row]);
        const auto isEven = [&](std::size_t at) { return below[at - 1] == below[at] && above[at - 1] == above[at]; };
        for (std::size_t left = 0, right = 1; right < columns.size(); ++right) {
            // A column is dropped only when the strips on both sides of it are even. One that
            // borders a changing strip has to stay, or the fade would spread over the merged quad.
            // The last column is never dropped, so each row reaches the view's edge.
            if (right + 1 < columns.size() && isEven(right) && isEven(right + 1)) continue;
            quads.insert(quads.end(), {{{columns[left], rows[row - 1]}, {}, below[left]},
                                       {{columns[right], rows[row - 1]}, {}, below[right]},
                                       {{columns[right], rows[row]}, {}, above[right]},
                                       {{columns[left], rows[row]}, {}, above[left]}});
            left = right;
        }
        below = std::move(above);
    }
    painter.Paint({}, quads);
}

}  // namespace zestora
