// A gloved hand that keeps tapping on its node's place.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class PointingHand : public Component {
public:
    // Starts the loop afresh.
    void Play(int tapsInARow);
    // Draws the eye back to itself.
    void Wave();

private:
    void Awake() override;
    void Ripple();

    Node* glove = nullptr;
};

}  // namespace zestora
