/*
 * Builds lights, particle effects and tweened motions on scene nodes. Effects that play once hang
 * from the active scene's root on the effect layer and are destroyed by a timer, so the caller has
 * nothing to clean up; lights and sparkles are children of the given parent and stay. Bob, Pulse
 * and Sway share the sine wave of Oscillate, and both flights start from FlyingIcon. Flights take
 * world positions, which are multiplied by kPixelsPerUnit for the node.
 */
#include "foundation/kit/Effects.h"

#include <cmath>
#include "engine/Engine.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/kit/Parts.h"

namespace zestora {

namespace {

constexpr float kRotateDegreesPerSecond = 100;
constexpr float kRayTurnSeconds = 24;
// The confetti, with a life of 2.6 seconds, comes closest to this limit; a longer effect needs a
// higher one.
constexpr float kEffectSeconds = 3;  // outlasts every one-shot effect

Node& EffectNode(std::string name, Vec2 point) {
    return Scenes::ActiveRoot().AddChild(std::move(name), point).OnLayer(Layer::Effect);
}

// The returned node lives only until the delay has passed, so a caller must not hold on to it.
Node& OneShot(std::string name, Vec2 point) {
    Node& node = EffectNode(std::move(name), point);
    Animate(node).Real().Delay(kEffectSeconds).ThenDestroy();
    return node;
}

// Calls `apply` with a sine wave from -1 to 1, for good.
void Oscillate(Node& node, const char* key, float seconds, std::function<void(float)> apply) {
    // The sine is zero at both ends of the angle's range, so the loop repeats without a jump.
    Animate(node, key).Real().Loop().Value(0, 2 * kPi, seconds, Ease::Linear,
                                           [apply = std::move(apply)](float angle) { apply(std::sin(angle)); });
}

Node& FlyingIcon(std::string_view picture, Vec3 from, float side) {
    Node& node = EffectNode("FlyIn", Vec2(from) * kPixelsPerUnit);
    Kit::PopIn(Kit::Icon(node, picture, {}, side).GetNode());
    return node;
}

}  // namespace

void Rotate::Update() { GetNode().rotation -= kRotateDegreesPerSecond * Time::Delta(); }

namespace Kit {

Node& Rays(Node& parent, Vec2 at, float diameter, Color color) {
    Sprite& rays = Icon(parent, "kit/rays", at, diameter);
    rays.color = color;
    Node& node = rays.GetNode();
    // A full turn ends where it began, which hides the restart. The rotation is set outright, so
    // one given to the node by other code is overwritten.
    Animate(node).Real().Loop().Value(0, -360, kRayTurnSeconds, Ease::Linear, [&node](float a) { node.rotation = a; });
    return node;
}

Node& Glow(Node& parent, Vec2 at, float diameter, Color color) {
    Sprite& glow = Icon(parent, "kit/glow", at, diameter);
    glow.color = color;
    return glow.GetNode();
}

Node& Sparkles(Node& parent, Vec2 at, Vec2 area) {
    Node& node = parent.AddChild("Sparkles", at);
    // This one streams and has no timer, unlike the bursts below.
    node.Add<Particles>(ParticleStyle{.pictures = {"icons/sparkle"},
                                      .colors = {Color(), kSunlight},
                                      .count = 5,
                                      .stream = true,
                                      .life = 1.3f,
                                      .area = area,
                                      .minSpeed = 4,
                                      .maxSpeed = 18,
                                      .startScale = 0.75f,
                                      .endScale = 0.1f,
                                      .spin = 60,
                                      .realTime = true});
    return node;
}

void Burst(Vec2 point, float scale) {
    Node& burst = OneShot("Burst", point).Scaled(scale);
    Node& ring = Image(burst, "icons/ring").GetNode().Scaled(0.2f);
    ring.tint = kSunlight;
    // Growing and fading are two separate tweens because the steps of a single chain run one after
    // the other.
    Animate(ring).Real().ScaleTo(1.7f, 0.4f, Ease::CubicOut);
    Animate(ring).Real().FadeTo(0, 0.4f);
    Particles::Burst(burst, {},
                     {.pictures = {"icons/spark_star", "icons/sparkle"},
                      .count = 16,
                      .life = 0.7f,
                      .minSpeed = 320,
                      .maxSpeed = 760,
                      .drag = 3.5f,
                      .gravity = {0, -200},
                      .endScale = 0.2f,
                      .spin = 260,
                      .realTime = true});
}

void Puff(Vec2 point) {
    Particles::Burst(OneShot("Puff", point), {},
                     {.pictures = {"icons/puff"},
                      .count = 9,
                      .life = 0.55f,
                      .minSpeed = 120,
                      .maxSpeed = 300,
                      .drag = 3,
                      .startScale = 1.1f,
                      .spin = 90,
                      .realTime = true});
}

void Confetti() {
    const Vec2 view = Engine::Current().ViewSize();
    const std::vector<Color> colors{Color::Hex(0xff6a55), kYellow,
                                    Color::Hex(0x7fdc45), Color::Hex(0x55b8ff),
                                    Color::Hex(0xff8ac0), Color::Hex(0xb884ff)};
    Node& confetti = OneShot("Confetti", {});
    for (const float side : {-1.f, 1.f}) {
        // The two sources sit on the left and right edges, a sixth of the view's height above its
        // bottom. Their directions are 54 and 126 degrees, mirrored about 90.
        Particles::Burst(confetti, {side * view.x / 2, -view.y / 3},
                         {.pictures = {"icons/confetti", "icons/confetti", "icons/streamer"},
                          .colors = colors,
                          .count = 50,
                          .life = 2.6f,
                          .direction = 90 + side * 36,
                          .spread = 44,
                          .minSpeed = 900,
                          .maxSpeed = 2900,
                          .drag = 1.9f,
                          .gravity = {0, -650},
                          .startScale = 1.2f,
                          .endScale = 0.9f,
                          .spin = 520,
                          .realTime = true});
    }
}

void FloatText(Phrase text, Vec2 point, Color color) {
    // The label starts at the centre of its one-shot parent, so the move below lifts it 110 above
    // the point. It destroys itself after 0.75 + 0.35 = 1.1 seconds, just as the rise ends; the
    // empty parent goes later by its own timer.
    Node& label =
        Label(OneShot("FloatText", point), std::move(text), {}, {}, Outlined(48, Align::Centre, color)).GetNode();
    PopIn(label);
    Animate(label).Real().MoveTo({0, 110}, 1.1f);
    Animate(label).Real().Delay(0.75f).FadeTo(0, 0.35f).ThenDestroy();
}

void PopIn(Node& node, float delay) {
    // The scale must be read before the node is set to zero. The node has to be at its full scale
    // when this is called, since whatever it has now becomes the final size.
    const Vec2 rest = node.scale;
    Animate(node.Scaled(0), "PopIn").Real().Delay(delay).ScaleTo(rest, 0.3f, Ease::BackOut);
}

// The resting scale comes from the caller and not from the node, so a bump that starts in the
// middle of another still ends at the right size.
void Bump(Node& node, float restScale) {
    Animate(node, "Bump").Real().ScaleTo(restScale * 1.22f, 0.07f).ScaleTo(restScale, 0.2f, Ease::BackOut);
}

void Shake(Node& node) {
    Animate(node, "Shake").Real().Value(1, 0, 0.4f, Ease::Linear, [&node](float left) {
        // The factor left falls from 1 to 0, which takes the sine through three full swings of
        // shrinking width, at most 7 degrees. The node ends at rotation 0, whatever it had before.
        node.rotation = 7 * left * std::sin(left * 6 * kPi);
    });
}

void Bob(Node& node, float height, float seconds) {
    // The resting height is captured once and y is written at every step, so moving the node
    // vertically later has no lasting effect. Its x stays free.
    Oscillate(node, "Bob", seconds,
              [&node, rest = node.position.y, height](float wave) { node.position.y = rest + wave * height; });
}

void Pulse(Node& node, float growth, float seconds) {
    // Maps the wave from -1..1 to 0..1, so the node swells but never drops below its resting
    // scale: a growth of 0.06 runs between 1 and 1.06 times.
    Oscillate(node, "Pulse", seconds,
              [&node, rest = node.scale, growth](float wave) { node.scale = rest * (1 + growth * (1 + wave) / 2); });
}

void Sway(Node& node, float degrees, float seconds) {
    Oscillate(node, "Sway", seconds,
              [&node, rest = node.rotation, degrees](float wave) { node.rotation = rest + wave * degrees; });
}

Node& FlyIn(std::string_view picture, Vec3 from, Vec3 to, Callback onArrive, const Flight& flight) {
    Node& icon = FlyingIcon(picture, from, flight.side);
    // The icon's position is already in pixels, while the scatter is in world units and needs
    // converting.
    const Vec2 nearby = icon.position + Random::Offset(flight.scatter) * kPixelsPerUnit;
    Tween& tween = Animate(icon)
                       .MoveTo(nearby, flight.scatterSeconds, Ease::QuintOut)
                       .MoveTo(Vec2(to) * kPixelsPerUnit, flight.homeSeconds, Ease::QuadIn);
    if (flight.realTime) tween.Real();
    // Queued ahead of the destruction, so the callback runs on arrival while the icon still
    // exists.
    if (onArrive) tween.Then(std::move(onArrive));
    tween.ThenDestroy();
    return icon;
}

Node& FlyAlongCurve(std::string_view picture, Vec3 from, Vec3 to, Callback onArrive) {
    constexpr float kSeconds = 0.5f;
    constexpr float kWidestSwing = 6;  // world units
    Node& icon = FlyingIcon(picture, from, 130);
    const Vec2 start(from), end(to);
    // The height is a third of the sum, not half: from y 3 to y 6 the control point lies at 3
    // instead of 4.5. The swing goes only to the left.
    const Vec2 middle{(start.x + end.x) / 2 + Random::Float(-kWidestSwing, 0), (start.y + end.y) / 3};
    Tween& tween = Animate(icon).Real().Value(0, 1, kSeconds, Ease::Linear, [=, &icon](float t) {
        // Blending the two blends gives a quadratic Bezier curve; halfway it is a quarter start,
        // half middle and a quarter end. The points are captured by value because the tween
        // outlives this call.
        icon.position = glm::mix(glm::mix(start, middle, t), glm::mix(middle, end, t), t) * kPixelsPerUnit;
    });
    if (onArrive) tween.Then(std::move(onArrive));
    // The icon rests on its target for a moment after the callback.
    tween.Delay(0.05f).ThenDestroy();
    return icon;
}

}  // namespace Kit

}  // namespace zestora
