/*
 * Places a PointingHand on the screen. PointAt picks the side the hand comes from, tilts it and
 * passes the fingertip to InitUI, which shows it.
 */
#include "tutorials/overlay/InstructionCanvasController.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "tutorials/overlay/PointingHand.h"

namespace zestora {
namespace {

constexpr float kTiltDegrees = 32;
constexpr float kReach = 240;  // from the fingertip to the cuff, drawn back
// The fingertip stays off the middle, so that the thing itself can be seen.
constexpr float kOffCentreShare = 0.22f;

}  // namespace

void InstructionCanvasController::Awake() {
    hand = &GetNode().Make<PointingHand>("Hand");
    TurnOff();
}

void InstructionCanvasController::InitUI(float x, float y, Node* parent) {
    if (parent) GetNode().SetParent(*parent);
    Node& node = hand->GetNode();
    node.SetViewPosition({x, y});
    // PointAt may come every frame, so a hand that is already showing is only moved; playing again
    // would restart its tapping.
    if (node.IsActiveSelf()) return;
    node.SetActive(true);
    hand->Play(taps);
}

Rect InstructionCanvasController::PointAt(const Rect& place, const Rect& view) {
    const Vec2 centre = place.Centre();
    // The hand normally comes from the lower right. Within 240 of the right edge it comes from the
    // left, and as near to the bottom from above.
    const bool fromLeft = centre.x + kReach > view.max.x;
    const bool fromAbove = centre.y - kReach < view.min.y;
    const float tilt = fromAbove ? 180 - kTiltDegrees : kTiltDegrees;
    const Node& node = hand->GetNode().Rotated(fromLeft ? -tilt : tilt);

    const Vec2 towardsCuff = Affine::From({0, 0}, node.rotation, {1, 1}).Apply({0, -1});
    const Vec2 tip = centre + towardsCuff * kOffCentreShare * std::min(place.Size().x, place.Size().y);
    InitUI(tip.x, tip.y);
    // A square midway between fingertip and cuff, for the caller to keep clear.
    return Rect::Around(tip + towardsCuff * kReach / 2.f, Vec2(kReach));
}

void InstructionCanvasController::TurnOff() { hand->GetNode().SetActive(false); }

void InstructionCanvasController::Wave() { hand->Wave(); }

}  // namespace zestora
