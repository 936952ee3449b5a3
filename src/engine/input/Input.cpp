/*
 * Free functions that feed and question the current engine's InputRouter. The Push functions only
 * queue an event; it takes effect in the router's Dispatch, which also sets the flags behind
 * BackReleased and PointerPressed. TargetAt and WantsTyping look at the components active at the
 * moment of the call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"

namespace zestora::Input {
namespace {

using Kind = InputEvent::Kind;

InputRouter& Router() { return Engine::Current().Module<InputRouter>(); }

}  // namespace

bool BackReleased() { return Router().backReleased; }
bool PointerPressed() { return Router().pointerPressed; }

// Null when nothing is hit. A candidate gives way only to one that it is not in front of, so
// between two targets with neither in front, the one found later wins.
TapTarget* TargetAt(Vec2 point) {
    TapTarget* nearest = nullptr;
    for (TapTarget* target : FindAll<TapTarget>()) {
        if (target->Contains(point) && (!nearest || !nearest->GetNode().IsInFrontOf(target->GetNode())))
            nearest = target;
    }
    return nearest;
}

bool WantsTyping() { return std::ranges::any_of(FindAll<TextField>(), &TextField::HasFocus); }

void PushPointerDown(int pointer, Vec2 point) { Router().Push({Kind::Down, pointer, point}); }
void PushPointerMove(int pointer, Vec2 point) { Router().Push({Kind::Move, pointer, point}); }
void PushPointerUp(int pointer, Vec2 point) { Router().Push({Kind::Up, pointer, point}); }
void PushWheel(Vec2 point, float notchesUp) {
    Router().Push({.kind = Kind::Wheel, .point = point, .notches = notchesUp});
}
void PushBack() { Router().Push({Kind::Back}); }
void PushText(std::string utf8) { Router().Push({.kind = Kind::Text, .text = std::move(utf8)}); }
void PushBackspace() { Router().Push({Kind::Backspace}); }
void PushEnter() { Router().Push({Kind::Enter}); }

}  // namespace zestora::Input
