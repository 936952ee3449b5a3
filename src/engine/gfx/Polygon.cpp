/*
 * Cuts a polygon by walking its edges, keeping corners on the wanted side and adding one where an
 * edge crosses the line. A cut gives a convex polygon at most one corner more, so eight hold a
 * quad after four cuts.
 */
#include "engine/gfx/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zestora {
namespace {

// `edge` is carried over from `from`, not blended.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    Vertex vertex = from;
    vertex.position += (to.position - from.position) * t;
    vertex.uv += (to.uv - from.uv) * t;
    for (std::size_t i = 0; i < vertex.color.size(); ++i) {
        vertex.color[i] = static_cast<std::uint8_t>(std::lround(from.color[i] + (to.color[i] - from.color[i]) * t));
    }
    return vertex;
}

}  // namespace

Polygon::Polygon(std::span<const Vertex> quad) : count(quad.size()) { std::ranges::copy(quad, corners.begin()); }

Polygon& Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto side = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, normal); };
    const auto uncut = corners;
    const std::size_t uncutCount = std::exchange(count, 0);
    const auto keep = [this](const Vertex& vertex) {
        if (count < corners.size()) corners[count++] = vertex;
    };
    for (std::size_t i = 0; i < uncutCount; ++i) {
        const Vertex& from = uncut[i];
        const Vertex& to = uncut[(i + 1) % uncutCount];
        if (side(from) >= 0) keep(from);
        // Signed distances 3 and -1 cross at t = 3/4. A corner exactly on the line makes the
        // product zero, so it is kept once and not doubled.
        if (side(from) * side(to) < 0) keep(Between(from, to, side(from) / (side(from) - side(to))));
    }
    return *this;
}

}  // namespace zestora
