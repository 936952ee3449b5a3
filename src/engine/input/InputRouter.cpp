/*
 * Dispatch handles the queued events in order and follows each pointer by its id from Down to Up.
 * Press picks the target, Move decides whether the pointer becomes a drag, and Release ends
 * either. A drag takes the pointer away from the pressed target, which is then released without a
 * tap.
 */
#include "engine/input/InputRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"

namespace zestora {
namespace {

using Kind = InputEvent::Kind;

// Measured in a straight line from where the pointer went down, so a slight shake still counts as
// a tap.
constexpr float kDragThreshold = 18;

// The first target, from `hit` up through its ancestors, that passes the test.
template <class Test>
TapTarget* FirstUpwards(TapTarget* hit, Test test) {
    for (Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
        auto* target = node->Get<TapTarget>();
        if (target && target->Accepts() && test(*target)) return target;
    }
    return nullptr;
}

void TypeInto(const InputEvent& event) {
    for (TextField* field : FindAll<TextField>()) {
        if (!field->HasFocus() || !field->Accepts()) continue;
        if (event.kind == Kind::Text) field->Type(event.text);
        if (event.kind == Kind::Backspace) field->Backspace();
        if (event.kind == Kind::Enter) field->onSubmit.Emit();
    }
}

}  // namespace

void InputRouter::Dispatch() {
    // Cleared even when the queue is empty, or a flag would outlast its frame.
    backReleased = pointerPressed = false;
    if (queue.empty()) return;
    // The queue is taken out first, so events pushed by a callback wait for the next call and
    // don't disturb this loop.
    for (const InputEvent& event : std::exchange(queue, {})) {
        switch (event.kind) {
            case Kind::Down: Press(event.pointer, event.point); break;
            case Kind::Move:
                if (pointers.contains(event.pointer)) Move(pointers[event.pointer], event.point);
                break;
            case Kind::Up:
                // The pointer leaves the map before any callback runs, so a CancelPointers from
                // inside one cannot release it twice. The closing Move lets a quick swipe without
                // Move events, say from 0 to 30, count as a drag.
                if (auto lifted = pointers.extract(event.pointer)) {
                    Move(lifted.mapped(), event.point);
                    Release(lifted.mapped(), true);
                }
                break;
            case Kind::Wheel:
                // A target that returns false passes the wheel on to its ancestors.
                FirstUpwards(Input::TargetAt(event.point),
                             [&](TapTarget& target) { return target.OnWheel(event.notches); });
                break;
            case Kind::Back: backReleased = true; break;
            case Kind::Text:
            case Kind::Backspace:
            case Kind::Enter: TypeInto(event); break;
        }
    }
}

void InputRouter::CancelPointers() {
    for (const auto& [id, pointer] : std::exchange(pointers, {})) Release(pointer, false);
}

void InputRouter::Press(int id, Vec2 point) {
    // A second Down without an Up ends the earlier press without a tap.
    if (auto stale = pointers.extract(id)) Release(stale.mapped(), false);
    pointerPressed = true;
    TapTarget* hit = Input::TargetAt(point);
    TapTarget* pressed = hit && hit->Accepts() ? hit : nullptr;
    // Keeps the hit target even if it doesn't accept, so a drag begun on it can still reach an
    // ancestor.
    pointers[id] = {point, point, hit, pressed, nullptr};
    if (pressed) pressed->OnPress(point);
}

void InputRouter::Move(Pointer& pointer, Vec2 point) {
    const Vec2 movement = point - std::exchange(pointer.last, point);
    if (!pointer.dragged && glm::distance(point, pointer.start) > kDragThreshold) {
        // Asked again on each further move until a target takes the direction, which is reckoned
        // from the start point.
        pointer.dragged =
            FirstUpwards(pointer.hit, [&](TapTarget& target) { return target.TakesDrag(point - pointer.start); });
        if (pointer.dragged && pointer.pressed) std::exchange(pointer.pressed, nullptr)->OnRelease(false);
    }
    // The first call carries only the latest step: after moves to 10 and 20, movement is 10.
    if (pointer.dragged) pointer.dragged->OnDrag(point, movement);
}

void InputRouter::Release(const Pointer& pointer, bool mayTap) {
    if (pointer.dragged) pointer.dragged->OnDragEnd();
    if (TapTarget* target = pointer.pressed) {
        // A panel may have opened over the control while it was held.
        target->OnRelease(mayTap && target->Accepts() && Input::TargetAt(pointer.last) == target);
    }
}

}  // namespace zestora
