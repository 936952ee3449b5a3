/*
 * Computes easing curves from a few "in" shapes, which Out and InOut mirror to make the other
 * variants. Eased picks the shape for an enum value, and ParseEase turns a name into that value.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace zestora {
namespace {

// The order must match the Ease enum, because ParseEase casts the index: "quadInOut" at 3 is
// Ease::QuadInOut.
constexpr std::array<std::string_view, 16> kNames = {
    "linear",   "quadIn",     "quadOut", "quadInOut", "cubicIn",   "cubicOut", "cubicInOut", "quintIn",
    "quintOut", "quintInOut", "sineIn",  "sineOut",   "sineInOut", "backIn",   "backOut",    "bounceOut"};

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips below zero before it rises: about -0.08 at t = 0.3. Callers must bear values outside 0..1.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// Plays the curve backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Four parabolas that meet at height 1, where x is 1, 2 and 2.5; between these the value drops to
// 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Input outside the range is held at the ends, and rounding in a curve cannot shift them.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return Quad(t);
        case Ease::QuadOut: return Out(Quad, t);
        case Ease::QuadInOut: return InOut(Quad, t);
        case Ease::CubicIn: return Cubic(t);
        case Ease::CubicOut: return Out(Cubic, t);
        case Ease::CubicInOut: return InOut(Cubic, t);
        case Ease::QuintIn: return Quint(t);
        case Ease::QuintOut: return Out(Quint, t);
        case Ease::QuintInOut: return InOut(Quint, t);
        case Ease::SineIn: return Sine(t);
        case Ease::SineOut: return Out(Sine, t);
        case Ease::SineInOut: return InOut(Sine, t);
        case Ease::BackIn: return Back(t);
        case Ease::BackOut: return Out(Back, t);
        case Ease::BounceOut: return Bounce(t);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact, including case; an unknown name gives no value.
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kNames.begin());
}

}  // namespace zestora
