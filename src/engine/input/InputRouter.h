// Turns queued pointer and key events into presses, taps and drags on targets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/TapTarget.h"

namespace zestora {

struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Back, Text, Backspace, Enter };

    // Decides which of the other fields count: pointer for Down, Move and Up, notches for Wheel,
    // text for Text.
    Kind kind;
    int pointer = 0;
    Vec2 point{0, 0};
    float notches = 0;
    std::string text;
};

class InputRouter {
public:
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();
    void CancelPointers();

    bool backReleased = false;
    bool pointerPressed = false;

private:
    struct Pointer {
        Vec2 start;
        Vec2 last;
        // Where the search for a drag target begins.
        Handle<TapTarget> hit;
        // Null if the hit target did not accept, or once a drag has taken over.
        Handle<TapTarget> pressed;
        Handle<TapTarget> dragged;
    };

    void Press(int id, Vec2 point);
    void Move(Pointer& pointer, Vec2 point);
    static void Release(const Pointer& pointer, bool mayTap);

    std::vector<InputEvent> queue;
    // By pointer id, from Down until Up or CancelPointers.
    std::map<int, Pointer> pointers;
};

}  // namespace zestora
