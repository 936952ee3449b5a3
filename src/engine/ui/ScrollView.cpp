/*
 * Keeps one scroll distance and moves the content node against it. Input and callers either show a
 * distance at once or leave a goal, and each frame then follows one course: measure the drag's
 * speed, glide to the goal, return from beyond an end, or coast until friction wins. Every shown
 * distance goes through Show, which moves the content, refreshes the recycled cells and tells the
 * listeners.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

constexpr float kFriction = 3.5f;
constexpr float kGlideRate = 11;
constexpr float kRestSpeed = 20;
constexpr float kOverscrollGive = 0.35f;
constexpr float kWheelStep = 170;
constexpr float kFlickSeconds = 0.14f;

}  // namespace

void ScrollView::Awake() {
    GetNode().clips = true;
    content = &GetNode().AddChild("Content").Anchored(-Forward());
}

float ScrollView::MaxOffset() const {
    // A length of 1000 in a window of 400 can scroll by 600; content shorter than the window
    // cannot scroll at all.
    return std::max(0.f, length.value_or(Along(content->Size())) - Along(GetNode().Size()));
}

// The distance is not clamped here: one beyond an end is shown as it is, and Update then glides it
// back.
void ScrollView::SetOffset(float distance) {
    goal.reset();
    velocity = 0;
    Show(distance);
}

void ScrollView::ScrollTo(float distance) {
    velocity = 0;
    goal = distance;
}

void ScrollView::Reveal(const Node& node) {
    // In the content's own space the node's place does not depend on how far the view is scrolled
    // now.
    const Rect inContent = content->ToView().Inverse().Bounds(node.ViewRect());
    const float middle = glm::dot(inContent.Centre(), Forward());
    const float half = Along(inContent.Size()) / 2;
    // A node already in view leaves the offset alone. With a window of 400 at offset 0, a node
    // from 500 to 600 gives 600 - 400 = 200. The outer min comes last, so a node longer than the
    // window shows its start.
    ScrollTo(std::min(std::max(offset, middle + half - Along(GetNode().Size())), middle - half));
}

void ScrollView::Update() {
    const float delta = Time::RealDelta();
    const float inRange = std::clamp(offset, 0.f, MaxOffset());
    if (dragging) {
        // Averaging with the previous speed smooths uneven pointer movement. A frame that took no
        // time is left out, as it would divide by zero.
        if (delta > 0) velocity = glm::mix(velocity, (offset - offsetLastFrame) / delta, 0.5f);
    } else if (goal) {
        const float target = std::clamp(*goal, 0.f, MaxOffset());
        if (std::abs(target - offset) < 1) {
            SetOffset(target);
        } else {
            // The remaining gap shrinks by a factor that depends on time alone, so two short
            // frames glide as far as one of their combined length.
            Show(glm::mix(target, offset, std::exp(-kGlideRate * delta)));
        }
    } else if (inRange != offset) {
        ScrollTo(inRange);
    } else if (velocity != 0) {
        Show(offset + velocity * delta);
        // Friction alone would never bring the speed to exactly zero, and IsMoving would stay
        // true.
        velocity = std::abs(velocity) < kRestSpeed ? 0 : velocity * std::exp(-kFriction * delta);
    }
    offsetLastFrame = offset;
    RecycleCells();
}

// Accepts movement within 60 degrees of the scroll axis: in a vertical view (3, 2) passes, as 4 is
// above 3.6.
bool ScrollView::TakesDrag(Vec2 movement) const { return 2 * std::abs(Along(movement)) >= glm::length(movement); }

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 movement) {
    dragging = true;
    goal.reset();
    const Affine toLocal = GetNode().ToView().Inverse();
    // Taking away the origin leaves the movement without the node's own translation. The sign is
    // turned because pulling the content backwards raises the offset.
    const float pulled = -glm::dot(toLocal.Apply(movement) - toLocal.origin, Forward());
    Show(offset + pulled * (offset < 0 || offset > MaxOffset() ? kOverscrollGive : 1));
}

void ScrollView::OnDragEnd() {
    dragging = false;
    // The flick's reach stays under one and a half steps: from rest at 200 with pitch 100, the
    // fastest flick aims at 260 and snaps to 300.
    if (snapPitch > 0) SnapNear(offset + std::clamp(velocity * kFlickSeconds, -snapPitch * 0.6f, snapPitch * 0.6f));
}

bool ScrollView::OnWheel(float notchesUp) {
    // Starting from a pending goal lets quick notches add up instead of restarting from where the
    // glide has got to.
    const float from = std::clamp(goal.value_or(offset), 0.f, MaxOffset());
    if (snapPitch > 0) {
        SnapNear(from - std::copysign(snapPitch, notchesUp));
    } else {
        ScrollTo(from - notchesUp * kWheelStep);
    }
    return true;
}

void ScrollView::SnapNear(float distance) {
    const int index = static_cast<int>(std::lround(std::clamp(distance, 0.f, MaxOffset()) / snapPitch));
    ScrollTo(index * snapPitch);
    onSnap.Emit(index);
}

void ScrollView::Show(float distance) {
    offset = distance;
    content->position = -Forward() * offset;
    RecycleCells();
    onScrolled.Emit(offset);
}

void ScrollView::SetCells(int count, float pitch, std::function<void(Node& cell, int index)> fill) {
    for (const Cell& cell : std::exchange(cells, {})) cell.node->Destroy();
    cellCount = count;
    cellPitch = pitch;
    fillCell = std::move(fill);
    // From now on the range comes from the cell count, not from the content node's size.
    length = count * pitch;
    RecycleCells();
}

void ScrollView::RecycleCells() {
    if (cellCount <= 0 || cellPitch <= 0) return;
    // One more cell is kept on either side of the window. Offset 250, pitch 100 and a window of
    // 400 give cells 1 to 7.
    const int first = std::max(0, static_cast<int>(offset / cellPitch) - 1);
    const int last = std::min(cellCount - 1, static_cast<int>((offset + Along(GetNode().Size())) / cellPitch) + 1);
    for (int index = first; index <= last; ++index) {
        if (std::ranges::find(cells, index, &Cell::index) != cells.end()) continue;
        // A cell that has left the range lends its node to the new index; a node is added only
        // when none is spare.
        auto spare =
            std::ranges::find_if(cells, [&](const Cell& cell) { return cell.index < first || cell.index > last; });
        if (spare == cells.end()) spare = cells.insert(spare, {&content->AddChild("Cell"), index});
        spare->index = index;
        Node& slot = *spare->node;
        slot.DestroyChildren();
        slot.position = Forward() * ((index + 0.5f) * cellPitch);
        const Vec2 window = GetNode().Size();
        fillCell(slot.AddChild().Sized(axis == Axis::Vertical ? Vec2(window.x, cellPitch) : Vec2(cellPitch, window.y)),
                 index);
    }
}

}  // namespace zestora
