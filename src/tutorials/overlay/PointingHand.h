// A gloved hand that keeps tapping on a place, from whichever side has room for it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class PointingHand : public Component {
public:
    explicit PointingHand(int tapsInARow = 1) : taps(tapsInARow) {}

    // Both are in view space. Returns the room that the hand takes.
    Rect PointAt(const Rect& place, const Rect& view);
    // Draws the eye back to itself.
    void Wave();

private:
    void Awake() override;
    void Ripple();

    int taps;
    Node* glove = nullptr;
};

}  // namespace zestora
