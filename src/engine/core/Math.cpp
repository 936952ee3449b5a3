/*
 * Builds and inverts the 2D transform and finds the box around a transformed rectangle.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace zestora {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kPi / 180);
    const float cosine = std::cos(degrees * kPi / 180);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so Apply uses only its axes.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes give the enclosing size: a 4 by 2 box turned 90 degrees becomes 2 by 4.
    return Rect::Around(Apply(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

}  // namespace zestora
