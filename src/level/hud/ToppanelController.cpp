/*
 * Changes what the top bar shows while the level runs, using nodes that Awake must have built.
 * UpdateObjectiveGain remembers the last gain, so that each count starts from it. DisplayGameLimit
 * and OnLimitExtended share isWarningLimit: the first sets it when the flicker starts, the second
 * clears it so that a later shortage can flicker again.
 */
#include "level/hud/ToppanelController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Meters.h"
#include "foundation/shell/AudioController.h"
#include "level/boosters/BuyBoostController.h"

namespace zestora {
namespace {

constexpr int kFewSeconds = 10;
constexpr int kFewCustomers = 3;
constexpr float kCountSeconds = 0.1f;
constexpr Color kWarning = Color::Hex(0xff6a55);

const char* GainSound(ObjectiveKind objective) {
    return objective == ObjectiveKind::Coins    ? "sfx/coin"
           : objective == ObjectiveKind::Hearts ? "sfx/heart"
                                                : "sfx/star";
}

}  // namespace

void ToppanelController::UpdateObjectiveGain(int gain) {
    const float fromGain = std::exchange(objectiveGain, gain);
    const float fromFill = objectiveProgress->Share();
    // The cast avoids integer division. The bar stops at full while the label goes on: 60 of 50
    // fills 1 and reads 60/50.
    const float fill = std::min(1.f, static_cast<float>(gain) / goals.target);
    const auto show = [=, this](float t) {
        // The square root makes the count fast at first: from 10 to 20 it already shows 15 at t =
        // 0.25. ShowGain takes an int, so fractions are cut off.
        ShowGain(glm::mix(fromGain, static_cast<float>(gain), std::sqrt(t)), glm::mix(fromFill, fill, std::sqrt(t)));
    };
    Animate(objectiveProgress->GetNode(), "count").Value(0, 1, kCountSeconds, Ease::Linear, show);
    Kit::Bump(*objectiveIcon);
    PlaySfx(GainSound(goals.objective));

    // The mark stays active once shown, so the celebration plays a single time.
    if (gain >= goals.target && !completedMark->IsActiveSelf()) {
        Kit::PopIn(completedMark->SetActive(true));
        Kit::Burst(completedMark->ViewPosition(), 0.6f);
    }
}

void ToppanelController::ShowGain(int gain, float fill) {
    objectiveProgress->SetShare(fill).Label().Set(fmt::format("{}/{}", gain, goals.target));
}

int ToppanelController::WarningLevel() const {
    return goals.limitKind == LimitKind::Seconds ? kFewSeconds : kFewCustomers;
}

void ToppanelController::DisplayGameLimit(int remaining) {
    // shownLimit is empty at first, so the first value is written whatever it is, even 0.
    if (shownLimit == remaining) return;
    shownLimit = remaining;
    limitText->Set(remaining);
    // The exchange runs only at or below the warning level. With a limit in seconds, 11 returns at
    // once, 10 sets the flag and starts the flicker, and 9 finds the flag set and returns.
    if (remaining > WarningLevel() || std::exchange(isWarningLimit, true)) return;
    limitText->GetNode().tint = kWarning;
    Animate(limitText->GetNode(), "flicker").Loop().ScaleTo(1.3f, 0.15f).ScaleTo(1, 0.35f, Ease::QuadIn);
}

void ToppanelController::OnLimitExtended(int amount) {
    if (amount <= WarningLevel()) return;
    isWarningLimit = false;
    StopTweens(limitText->GetNode());
    // The flicker may have been stopped at any size, so scale and tint are put back by hand.
    limitText->GetNode().Scaled(1).tint = {};
}

void ToppanelController::CloseShop() {
    const auto turnOver = [this] {
        closeIcon->Set("level/sign_closed");
        signText->Set(Tr("sign_closed"));
    };
    Node& sign = closeIcon->GetNode();
    // The picture and word change when the sign is squeezed to zero width, which hides the swap.
    // The swing below is a separate animation and runs alongside.
    Animate(sign).ScaleTo({0, 1}, 0.15f, Ease::QuadIn).Then(turnOver).ScaleTo(1, 0.25f, Ease::BackOut);
    Animate(sign).RotateTo(14, 0.3f).RotateTo(-9, 0.4f, Ease::SineInOut).RotateTo(0, 0.4f, Ease::SineInOut);
    PlaySfx("sfx/bell");
}

void ToppanelController::ShowBoostBtn(bool isshow) {
    if (isshow && !boostBtn->IsActiveSelf()) Kit::PopIn(*boostBtn);
    boostBtn->SetActive(isshow);
}

void ToppanelController::OnClickBoostBtn() { BuyBoostController::Instance().Init(); }

}  // namespace zestora
