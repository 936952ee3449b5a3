/*
 * Plays brief animations that answer a tap, give a hint or show a booster at work. The pulse and
 * the hop move the piece itself and bring it back, while the booster effects build a separate node
 * that removes itself.
 */
#include "stations/base/Feedback.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Tween.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/shell/AudioController.h"

namespace zestora {

namespace {

constexpr float kHalfMotion = 0.1f;
constexpr float kPulseScale = 1.05f;
constexpr float kHopHeight = 32;
constexpr float kHopDepth = -2;
constexpr float kEffectDepth = -1;
constexpr double kEffectSeconds = 2;

void ShowBoosterEffect(const Node& piece, const char* name, const char* icon, Color color) {
    // Added beside the piece, not under it, so the piece must have a parent, and its later moves
    // or scaling do not carry the effect along.
    Node& effect = piece.Parent()->AddChild(name, piece.position);
    effect.z = kEffectDepth;
    effect.DestroyAfter(kEffectSeconds);

    ParticleStyle sparkles;
    sparkles.pictures = {"icons/sparkle"};
    sparkles.colors = {color, Color{}};
    sparkles.drag = 3;
    sparkles.endScale = 0;
    Particles::Burst(effect, {}, sparkles);

    Node& sign = effect.AddChild().Scaled(0);
    sign.Add<Sprite>(icon);
    // Growing, waiting and fading take 0.25 + 0.3 + 0.3 = 0.85 seconds, as long as the rise below,
    // and well within kEffectSeconds, after which the node goes.
    Animate(sign).ScaleTo(0.45f, 0.25f, Ease::BackOut).Delay(0.3f).FadeTo(0, 0.3f);
    Animate(sign).MoveTo({0, 110}, 0.85f);
}

}  // namespace

void PlayTapPulse(Node& piece) {
    Animate(piece, "Pulse").ScaleTo(kPulseScale, kHalfMotion, Ease::QuintOut).ScaleTo(1, kHalfMotion, Ease::QuintIn);
}

void PlayHintHop(Node& piece, Vec2 originPosition) {
    // Works from originPosition rather than the current place, so repeated hops do not add up. A
    // share of 0.5 lifts the piece by 16 and sets z to -1; the last step leaves z at 0.
    const auto lift = [&piece, originPosition](float share) {
        piece.position = originPosition + Vec2(0, kHopHeight * share);
        piece.z = kHopDepth * share;
    };
    Animate(piece, "Hop").Value(0, 1, kHalfMotion, Ease::QuintOut, lift).Value(1, 0, kHalfMotion, Ease::QuintIn, lift);
    AudioController::Instance().Vibrate();
}

void ShowInstantCookEffect(const Node& piece) {
    ShowBoosterEffect(piece, "InstantCookEffect", "icons/instant_cook", Color::Hex(0xffd23a));
}

void ShowAutoServeEffect(const Node& piece) {
    ShowBoosterEffect(piece, "AutoServeEffect", "icons/auto_serve", Color::Hex(0x8fdcff));
}

}  // namespace zestora
