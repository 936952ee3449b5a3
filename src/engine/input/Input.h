// Pointers, the back key and typing. A finger and the mouse are the same; positions are in view space.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace zestora {

class TapTarget;

namespace Input {

// True during the one frame in which the back key was released.
bool BackReleased();
// True during a frame in which a pointer went down, whatever it hit.
bool PointerPressed();
// The nearest target at that point, whether or not it would act.
TapTarget* TargetAt(Vec2 point);
bool WantsTyping();

// Fed by the window or a test, and handled at the start of the next frame.
void PushPointerDown(int pointer, Vec2 point);
void PushPointerMove(int pointer, Vec2 point);
void PushPointerUp(int pointer, Vec2 point);
void PushWheel(Vec2 point, float notchesUp);
void PushBack();
void PushText(std::string utf8);
void PushBackspace();
void PushEnter();

}  // namespace Input

}  // namespace zestora
