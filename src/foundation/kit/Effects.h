// Light, motion and celebration. All of it but Rotate and FlyIn runs in real time, so also over a paused level.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "foundation/kit/Style.h"

namespace zestora {

// Turns its node clockwise, in game time.
class Rotate : public Component {
    void Update() override;
};

namespace Kit {

Node& Rays(Node& parent, Vec2 at, float diameter, Color color = kSunlight);
Node& Glow(Node& parent, Vec2 at, float diameter, Color color = kSunlight);
// Keeps twinkling in that rectangle.
Node& Sparkles(Node& parent, Vec2 at, Vec2 area);

// These play once above the panels and remove themselves. `point` is a view position.
void Burst(Vec2 point, float scale = 1);
void Puff(Vec2 point);
void Confetti();
void FloatText(Phrase text, Vec2 point, Color color = {});

// Grows from nothing to the scale that the node has now.
void PopIn(Node& node, float delay = 0);
void Bump(Node& node, float restScale = 1);
// Says no.
void Shake(Node& node);
// These go on for good, around the node's present place and scale.
void Bob(Node& node, float height = 8, float seconds = 2.2f);
void Pulse(Node& node, float growth = 0.06f, float seconds = 1.1f);
void Sway(Node& node, float degrees = 4, float seconds = 2.4f);

struct Flight {
    float side = 84;
    float scatter = 1.5f;  // world units
    float scatterSeconds = 0.75f;
    float homeSeconds = 0.25f;
    bool realTime = false;
};

// An icon that leaps to a random point nearby and then darts to its target. Both are world positions.
Node& FlyIn(std::string_view picture, Vec3 from, Vec3 to, Callback onArrive = {}, const Flight& flight = {});
// An icon that swings to its target along a curve.
Node& FlyAlongCurve(std::string_view picture, Vec3 from, Vec3 to, Callback onArrive = {});

}  // namespace Kit

}  // namespace zestora
