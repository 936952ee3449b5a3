/*
 * Animates a glove against its node's origin, the point being tapped, with a ring spreading at
 * each touch.
 */
#include "tutorials/overlay/PointingHand.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {
namespace {

constexpr Vec2 kDrawnBack{0, -44};
constexpr Vec2 kBetweenTaps{0, -20};

}  // namespace

void PointingHand::Awake() { glove = &Kit::Image(GetNode(), "icons/hand", kDrawnBack).GetNode(); }

void PointingHand::Play(int tapsInARow) {
    Tween& tapping = Animate(*glove, "tap").Real().Loop().Delay(0.2f);
    // Two taps go in slowly, ripple, draw back a little, go in fast, ripple, then draw back fully
    // before the loop repeats.
    for (int tap = 1; tap <= tapsInARow; ++tap) {
        const bool isLast = tap == tapsInARow;
        tapping.MoveTo({0, 0}, tap == 1 ? 0.25f : 0.1f, Ease::QuadIn)
            .Then([this] { Ripple(); })
            .MoveTo(isLast ? kDrawnBack : kBetweenTaps, isLast ? 0.45f : 0.1f);
    }
}

void PointingHand::Ripple() {
    // Hangs on the node and not on the glove, so it stays at the tapped point while the glove
    // draws back.
    Node& ring = Kit::Icon(GetNode(), "icons/ring", {0, 0}, 170).GetNode().Scaled(0.2f);
    ring.SendToBack();
    Animate(ring).Real().ScaleTo(1, 0.5f);
    Animate(ring).Real().FadeTo(0, 0.5f, Ease::QuadIn).ThenDestroy();
}

void PointingHand::Wave() { Kit::Bump(*glove); }

}  // namespace zestora
