// Flies its node along a randomly bent curve and reports the arrival.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace zestora {

class BezierFollow : public Component {
public:
    // World positions; the flight takes 1 / `speed` seconds of game time.
    void Init(Vec3 startPos, Vec3 targetPos, float speed, Callback callBack = {});

private:
    Task Fly(float speed, Callback callBack);

    Vec2 p0{}, p1{}, p2{}, p3{};
};

}  // namespace zestora
