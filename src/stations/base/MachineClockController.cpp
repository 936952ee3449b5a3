/*
 * Shows the countdown as one of three radial dials, or a sign in their place. SetFillAmount picks
 * the dial from the phase and the amount, and swaps it through ShowClock only when the choice
 * changes. ShowClock goes through HideClock first, so at most one dial is active. Awake has to
 * build the dials before any of this runs.
 */
#include "stations/base/MachineClockController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace zestora {

namespace {

constexpr float kFillThreshold = 0.75f;
constexpr float kClockScale = 0.82f;
constexpr float kPopSeconds = 0.5f;
// In the order of Face from Cooking on, since Awake and DialOf use the same index.
constexpr const char* kFaceNames[] = {"cooking", "burning", "warning"};

}  // namespace

MachineClockController& MachineClockController::Spawn(Node& canvasWorld, Vec2 viewPosition) {
    auto& clock = canvasWorld.Make<MachineClockController>("Clock");
    clock.GetNode().Scaled(kClockScale).SetViewPosition(viewPosition);
    return clock;
}

void MachineClockController::Awake() {
    for (std::size_t index = 0; index < clocks.size(); ++index) {
        const std::string face = kFaceNames[index];
        Dial& dial = clocks[index];
        dial.node = &GetNode().Make<Sprite>({}, "stations/clock_" + face).GetNode().SetActive(false);
        dial.fill = &dial.node->Make<Sprite>({}, "stations/clock_fill_" + face);
        dial.fill->fill = Sprite::Fill::Radial;
        dial.node->Make<Sprite>({}, "stations/clock_glass");
    }
    antiClock = &GetNode().Make<Sprite>({}, "icons/anti_overcook").GetNode().Scaled(0.45f).SetActive(false);
}

void MachineClockController::SetFillAmount(float fillAmount, bool isCooking) {
    // While food heads for burning, 0.75 still gives Burning and 0.8 gives Warning.
    const Face face = isCooking ? Face::Cooking : fillAmount > kFillThreshold ? Face::Warning : Face::Burning;
    // A cooking station calls this every frame, so without the test the pop would keep restarting.
    if (face != currentActiveClock) ShowClock(face);
    DialOf(face).fill->fillAmount = std::clamp(fillAmount, 0.f, 1.f);
}

void MachineClockController::ShowClock(Face face) {
    HideClock(false);
    currentActiveClock = face;
    Node& dial = DialOf(face).node->SetActive(true);
    if (face == Face::Warning) {
        Animate(dial, "Show").RotateTo(12, 0.07f).RotateTo(-12, 0.14f).RotateTo(0, 0.07f).Delay(0.15f).Loop();
    } else {
        Animate(dial.Scaled(0), "Show").ScaleTo(1, kPopSeconds, Ease::QuintOut);
    }
}

void MachineClockController::HideClock(bool isAntiClock) {
    // None is -1 and has no dial, so it must not reach DialOf. Stopping the tweens ends the
    // warning wobble, which otherwise loops without end.
    if (currentActiveClock != Face::None) StopTweens(DialOf(currentActiveClock).node->SetActive(false));
    currentActiveClock = Face::None;
    antiClock->SetActive(isAntiClock);
}

bool MachineClockController::ShowsAntiClock() const { return antiClock->IsActiveSelf(); }

void MachineClockController::Dispose() { GetNode().Destroy(); }

}  // namespace zestora
