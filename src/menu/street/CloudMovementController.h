// Drifts a cloud to the left, and brings it back in from the right.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace zestora {

class CloudMovementController : public Component {
public:
    explicit CloudMovementController(float unitsPerSecond) : speed(unitsPerSecond) {}

private:
    static constexpr float kEdge = 15 * kPixelsPerUnit;

    void Update() override {
        float& x = GetNode().position.x;
        x = x >= -kEdge ? x - speed * kPixelsPerUnit * Time::Delta() : kEdge;
    }

    float speed;
};

}  // namespace zestora
