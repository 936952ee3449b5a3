/*
 * Turns the pointer's horizontal place on the node's rectangle into a share from 0 to 1, telling
 * listeners only of changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace zestora {

void Slider::SetValue(float share) {
    share = std::clamp(share, 0.f, 1.f);
    if (std::exchange(value, share) != share) onChanged.Emit(share);
}

void Slider::OnPress(Vec2 point) {
    const Rect track = GetNode().ViewRect();
    if (track.Size().x > 0) SetValue((point.x - track.min.x) / track.Size().x);
}

}  // namespace zestora
