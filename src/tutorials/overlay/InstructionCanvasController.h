// The hand that points at a place on the screen. It is hidden until it is given one.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class PointingHand;

class InstructionCanvasController : public Component {
public:
    explicit InstructionCanvasController(int tapsInARow = 1) : taps(tapsInARow) {}

    // Shows the fingertip at that view position, under `parent` when there is one.
    void InitUI(float x, float y, Node* parent = nullptr);
    // Shows it from whichever side has room. Both are in view space. Returns the room that the hand takes.
    Rect PointAt(const Rect& place, const Rect& view);
    void TurnOff();
    void Wave();

private:
    void Awake() override;

    int taps;
    PointingHand* hand = nullptr;
};

}  // namespace zestora
