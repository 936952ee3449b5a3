/*
 * Answers taps with sound and motion. ButtonClickAudio hooks itself to the Button beside it, while
 * the other two components act only when their methods are called.
 */
#include "foundation/kit/ButtonFeedback.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/shell/AudioController.h"

namespace zestora {

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kShrinkSeconds = 0.03f;
constexpr float kGrowSeconds = 0.06f;
// Each step of the bounce may end a frame late.
constexpr double kSettleSeconds = 0.25;

}  // namespace

void ButtonClickAudio::Awake() {
    auto* button = GetNode().Get<Button>();
    if (!button) return;
    button->onClicked.Connect(*this, [this] {
        // The flag is read at each tap, so it may still change after Awake.
        if (!isNeedOnClickFuncion) PlaySfx(btnClickAudio);
    });
}

void ButtonClickAudio::OnClick() const {
    if (isNeedOnClickFuncion) PlaySfx(btnClickAudio);
}

void AudioOpenCloseSevice::OpenSeviceAudio() const { PlaySfx(openSevice); }

void AudioOpenCloseSevice::CloseSeviceAudio() const { PlaySfx(closeSevice); }

void ButtonScaler::OnClick() {
    Node& node = GetNode();
    // A tap during a bounce finds the node shrunken. Taking that scale for the resting one would
    // make the button smaller with every quick tap, so it is read only once the last bounce has
    // settled.
    if (Time::RealNow() >= restsAt) originScale = node.scale;
    restsAt = Time::RealNow() + kSettleSeconds;
    Animate(node, "BtnScale")
        .Real()
        .ScaleTo(node.scale * kPressedScale, kShrinkSeconds, Ease::QuintOut)
        .ScaleTo(originScale, kGrowSeconds, Ease::QuintIn);
}

}  // namespace zestora
