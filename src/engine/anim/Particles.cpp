/*
 * Draws each particle afresh from its number, its generation and the clock, and keeps no state per
 * particle. Awake fixes the pictures, the seed and the start time. Draw then works out which
 * particles are alive and where they are, and SetEmitting only moves the start and stop times that
 * it compares against.
 */
#include "engine/anim/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/gfx/PaintPicture.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// A particle is a function of its number and its age, so nothing is simulated while nothing is drawn.
class Dice {
public:
    explicit Dice(unsigned seed) : state(seed) {}

    float Between(float min, float max) {
        // The state advances by a fixed step and is then scrambled, so equal seeds give equal
        // sequences.
        unsigned bits = state += 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
        // The upper 24 bits fit a float exactly, so the share runs from 0 to just below 1.
        return min + (max - min) * static_cast<float>(bits >> 8) / (1 << 24);
    }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        // The list must not be empty. The cap covers a product that rounds up to the list's size.
        return list[std::min<std::size_t>(Between(0, list.size()), list.size() - 1)];
    }

private:
    unsigned state;
};

}  // namespace

Particles::Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

void Particles::Awake() {
    for (const std::string& name : style.pictures) {
        // Names without a picture are dropped; if none remain, Draw does nothing.
        if (const Picture* picture = Pictures::Get(name)) pictures.push_back(picture);
    }
    const Vec2 place = GetNode().ViewPosition();
    // Mixing the frame with the place lets two bursts of the same frame look different.
    seed = static_cast<unsigned>(Time::FrameCount() * 7919 + std::lround(place.x * 31 + place.y * 977));
    startedAt = Now();
    stoppedAt = kNever;
}

double Particles::Now() const { return style.realTime ? Time::RealNow() : Time::Now(); }

void Particles::SetEmitting(bool emitting) {
    // A repeated call changes nothing, so a running stream does not start over.
    if (emitting == (stoppedAt == kNever)) return;
    if (emitting) startedAt = Now();
    stoppedAt = emitting ? kNever : Now();
}

Node& Particles::Burst(Node& parent, Vec2 position, ParticleStyle style) {
    Node& node = parent.AddChild("Burst", position);
    Tween& end = Animate(node).Delay(style.life).ThenDestroy();
    // The tween must run on the same clock as the particles, or the node would go too early or too
    // late.
    if (style.realTime) end.Real();
    node.Add<Particles>(std::move(style));
    return node;
}

void Particles::Draw(Painter& painter, const DrawState& state) {
    if (pictures.empty()) return;
    const double now = Now();
    for (int i = 0; i < style.count; ++i) {
        // Births in a stream are spread evenly over one life, and each particle is reborn when its
        // life ends. With life 2 and count 4, number 1 is first born at 0.5; at 3.2 it is in
        // generation 1, born at 2.5 and 0.7 old.
        const double firstBirth = startedAt + (style.stream ? style.life * i / style.count : 0);
        const double generation = style.stream ? std::floor((now - firstBirth) / style.life) : 0;
        const double birth = firstBirth + generation * style.life;
        const float age = static_cast<float>(now - birth);
        // A negative generation means the first birth is still to come. The birth, not the present
        // time, is compared with the stop, so particles already in flight go on.
        if (generation < 0 || age >= style.life || birth >= stoppedAt) continue;

        // The same seed returns in every frame of a particle's life, so its random values hold
        // still. They depend on the order of the draws below: inserting one changes all that
        // follow.
        Dice dice(seed + 101 * i + 7001 * static_cast<unsigned>(generation));
        const float angle = (style.direction + dice.Between(-0.5f, 0.5f) * style.spread) * kPi / 180;
        // Distance under exponentially falling speed: drag 2 at age 1 gives about 0.43 in place of
        // 1. Zero drag is handled apart to avoid dividing by zero.
        const float travelled = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        Vec2 place = Vec2{dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f)} * style.area;
        place += Vec2(std::cos(angle), std::sin(angle)) * dice.Between(style.minSpeed, style.maxSpeed) * travelled;
        place += style.gravity * (age * age / 2);

        const float share = age / style.life;
        const float scale = glm::mix(style.startScale, style.endScale, share) * dice.Between(0.75f, 1.15f);
        // The added 1 gives a tilt at birth: a draw of 60 starts at 60 degrees and reaches 120
        // after a second.
        const float turn = dice.Between(-style.spin, style.spin) * (age + 1);
        Color color = style.colors.empty() ? Color{} : dice.Pick(style.colors);
        // A stream particle fades in over the first fifth of its life, and each one fades out over
        // the last two fifths: at share 0.8 the factor is 0.5.
        color.a *= std::min({1.f, style.stream ? share * 5 : 1, (1 - share) * 2.5f});

        DrawState own = state;
        own.transform = state.transform * Affine::From(place, turn, Vec2(scale));
        const Picture& picture = *dice.Pick(pictures);
        PaintPicture(painter, own, picture, Pictures::Bounds(picture), color);
    }
}

}  // namespace zestora
