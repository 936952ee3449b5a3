/*
 * Rolls a curtain up and down between two positions. Awake builds the curtain, so it has to run
 * before Open or Close, which animate it.
 */
#include "level/loop/Shutter.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"

namespace zestora {
namespace {

// Enough for the widest and the tallest view.
const Vec2 kSize{2560, 784};
const Vec2 kRaised{0, 720};

}  // namespace

void Shutter::Awake() {
    curtain = &GetNode().AddChild("Curtain", isOpen ? kRaised : Vec2(0)).SetActive(!isOpen);
    Kit::Box(*curtain, "level/shutter", {0, kSize.y / 2}, kSize).color = color;
    for (const float x : {-640.f, 640.f}) {
        Kit::Image(*curtain, "level/shutter_crest", {x, 230}).GetNode().Scaled(0.85f);
        Kit::Image(*curtain, "level/shutter_handle", {x, 24});
    }
}

void Shutter::Open() {
    // The flag flips before the animation starts, so a repeated call plays no second sound.
    if (std::exchange(isOpen, true)) return;
    PlaySfx("sfx/door");
    // Hidden once it is fully up. Close therefore has to activate it again before it can move.
    Animate(*curtain, "roll").MoveTo(kRaised, 1.2f, Ease::CubicInOut).Then([this] { curtain->SetActive(false); });
}

void Shutter::Close() {
    if (!std::exchange(isOpen, false)) return;
    PlaySfx("sfx/door");
    Animate(curtain->SetActive(true), "roll").MoveTo({0, 0}, 1.3f, Ease::BounceOut);
}

}  // namespace zestora
