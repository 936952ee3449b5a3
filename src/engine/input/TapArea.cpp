/*
 * Tests points against a box or capsule and reports presses and releases through callbacks.
 */
#include "engine/input/TapArea.h"

#include <algorithm>

namespace zestora {

bool TapArea::Covers(Vec2 localPoint) const {
    const Rect area = Area();
    if (shape == Shape::Box) return area.Contains(localPoint);
    // An area of 100 by 40 has a radius of 20 around a spine 60 long.
    const float radius = std::min(area.Size().x, area.Size().y) / 2;
    const Rect spine = area.Grown(-radius);
    return glm::distance(localPoint, glm::clamp(localPoint, spine.min, spine.max)) <= radius;
}

void TapArea::OnPress(Vec2 /*point*/) {
    // Calls a copy, so the callback may replace onDown while it runs.
    if (onDown) Callback{onDown}();
}

void TapArea::OnRelease(bool /*tapped*/) {
    if (onUp && Accepts()) Callback{onUp}();
}

}  // namespace zestora
