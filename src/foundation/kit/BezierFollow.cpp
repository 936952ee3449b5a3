/*
 * Moves a node along a cubic Bezier curve. Init fixes the four control points and starts Fly, a
 * coroutine that advances once a frame and calls back after the last step. The speed must be above
 * zero, or the flight never ends.
 */
#include "foundation/kit/BezierFollow.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

constexpr float kLongBend = 2;
constexpr float kShortBend = 1.2f;

// Bends sideways in the direction of travel, and down. The second control point thus lies level
// with the target or beyond it.
Vec2 RandomBend(float side, float maxSideways, float maxDown) {
    const float sideways = Random::Float(0, maxSideways);
    return {side * sideways, -Random::Float(0, maxDown)};
}

}  // namespace

void BezierFollow::Init(Vec3 startPos, Vec3 targetPos, float speed, Callback callBack) {
    p0 = startPos;
    p3 = targetPos;
    const float side = p0.x < p3.x ? 1 : -1;
    p1 = p0 + RandomBend(side, kLongBend, kShortBend);
    p2 = p3 + RandomBend(side, kShortBend, kLongBend);
    Run(Fly(speed, std::move(callBack)));
}

Task BezierFollow::Fly(float speed, Callback callBack) {
    for (float t = 0; t < 1;) {
        t += Time::Delta() * speed;
        const float u = 1 - t;
        const Vec2 point = u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
        GetNode().SetWorldPosition({point, 0});
        co_await NextFrame();
    }
    if (callBack) callBack();
}

}  // namespace zestora
