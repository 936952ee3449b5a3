// The hand that points at a place in the world, in front of a kitchen's pieces. It is hidden until it is given one.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class PointingHand;

enum class HandState { TurnOn = 0, TurnOff = 1 };

class InstructionController : public Component {
public:
    static constexpr char kTap[] = "Tap";
    static constexpr char kDoubleTap[] = "DoubleTap";

    // Shows it at that world position, at the size that it was made with, playing that animation over and over.
    void Init(float x, float y, std::string_view animName);
    // It also leaves whatever it was put under, so that it outlasts that.
    void TurnOff();

    HandState handState = HandState::TurnOff;

private:
    void Awake() override;

    Vec2 originScale{1, 1};
    PointingHand* hand = nullptr;
};

}  // namespace zestora
