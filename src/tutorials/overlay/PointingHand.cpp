#include "tutorials/overlay/PointingHand.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {
namespace {

constexpr float kTiltDegrees = 32;
constexpr float kReach = 240;  // from the fingertip to the cuff, drawn back
constexpr Vec2 kDrawnBack{0, -44};
constexpr Vec2 kBetweenTaps{0, -20};
// The fingertip stays off the middle, so that the thing itself can be seen.
constexpr float kOffCentreShare = 0.22f;

}  // namespace

void PointingHand::Awake() {
    glove = &Kit::Image(GetNode(), "icons/hand", kDrawnBack).GetNode();
    Tween& tapping = Animate(*glove, "tap").Real().Loop().Delay(0.2f);
    for (int tap = 1; tap <= taps; ++tap) {
        const bool isLast = tap == taps;
        tapping.MoveTo({0, 0}, tap == 1 ? 0.25f : 0.1f, Ease::QuadIn)
            .Then([this] { Ripple(); })
            .MoveTo(isLast ? kDrawnBack : kBetweenTaps, isLast ? 0.45f : 0.1f);
    }
}

void PointingHand::Ripple() {
    Node& ring = Kit::Icon(GetNode(), "icons/ring", {0, 0}, 170).GetNode().Scaled(0.2f);
    ring.SendToBack();
    Animate(ring).Real().ScaleTo(1, 0.5f);
    Animate(ring).Real().FadeTo(0, 0.5f, Ease::QuadIn).ThenDestroy();
}

Rect PointingHand::PointAt(const Rect& place, const Rect& view) {
    const Vec2 centre = place.Centre();
    const bool fromLeft = centre.x + kReach > view.max.x;
    const bool fromAbove = centre.y - kReach < view.min.y;
    const float tilt = fromAbove ? 180 - kTiltDegrees : kTiltDegrees;
    Node& node = GetNode().Rotated(fromLeft ? -tilt : tilt);

    const Vec2 towardsCuff = Affine::From({0, 0}, node.rotation, {1, 1}).Apply({0, -1});
    const Vec2 tip = centre + towardsCuff * kOffCentreShare * std::min(place.Size().x, place.Size().y);
    node.SetViewPosition(tip);
    return Rect::Around(tip + towardsCuff * kReach / 2.f, Vec2(kReach));
}

void PointingHand::Wave() { Kit::Bump(*glove); }

}  // namespace zestora
