// Vectors, rectangles and the 2D transform. Y points up everywhere but in screen pixels.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zestora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kDesignWidth = 1920;
inline constexpr float kDesignHeight = 1080;
inline constexpr float kPi = 3.14159265358979f;

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

// Maps a point p to x * p.x + y * p.y + origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, Apply(o.origin)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A collapsed transform has no inverse; the result then maps everything to the origin.
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

// Moves towards the target without overshooting.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace zestora
