#include "tutorials/overlay/TutorialRunner.h"

#include "engine/core/Time.h"
#include "engine/input/TapTarget.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/shell/UIController.h"
#include "level/hud/ConditionViolatePanelController.h"
#include "level/loop/GameController.h"
#include "tutorials/overlay/TutorialOverlay.h"

namespace zestora {
namespace {

constexpr float kTopBarHeight = 140;
constexpr float kInFrontOfHud = -50;
constexpr float kBehindOverlays = 1;

// The notice of a broken condition stops the game a frame after it has come up.
bool IsLevelInterrupted() { return Time::Scale() == 0 || Find<ConditionViolatePanelController>(); }

// A continue offer that came up in the same frame as the overlay keeps the game stopped.
void ResumeLevel() {
    const auto* level = Find<GameController>();
    if (!level || !level->IsWaiting()) Time::SetScale(1);
}

}  // namespace

TutorialRunner& TutorialRunner::Begin(Node& parent, TutorialPlan plan) {
    auto& runner = parent.Make<TutorialRunner>("Tutorial", std::move(plan));
    runner.HoldBackKey(true);
    runner.Run(runner.Approach());
    return runner;
}

void TutorialRunner::Awake() {
    Node& blocker = GetNode().AddChild("BlockTaps").FillView();
    blocker.Add<TapTarget>();
    if (plan.place == TutorialPlace::Level) {
        blocker.OnLayer(Layer::Hud).At(0, -kTopBarHeight).z = kInFrontOfHud;
    } else {
        blocker.OnLayer(Layer::Overlay).z = kBehindOverlays;
    }
}

Task TutorialRunner::Approach() {
    const TutorialStep& step = plan.steps.at(current);
    if (step.wait) {
        const Waiting wait(step.wait(), step.waitsInRealTime);
        co_await wait;
    }
    while (StopsTime() && IsLevelInterrupted()) co_await NextFrame();
    if (step.isPossible && !step.isPossible()) {
        Stop();
    } else {
        ShowStep();
    }
}

void TutorialRunner::ShowStep() {
    const TutorialStep& step = plan.steps[current];
    HoldBackKey(true);
    if (StopsTime()) Time::SetScale(0);
    if (step.onShow) step.onShow();
    // Beside the runner, so that it can fade out after the last step.
    overlay = TutorialOverlay::Show(*GetNode().Parent(), step.advice, Guard([this] { OnClickStep(); }));
}

void TutorialRunner::OnClickStep() {
    overlay = nullptr;
    if (StopsTime()) ResumeLevel();
    const TutorialStep& step = plan.steps[current++];
    const bool isLast = current == plan.steps.size();
    // Before the last action, so that a panel which it opens goes on the panel stack.
    if (isLast) Stop();
    if (step.action) step.action();
    if (!isLast) {
        Run(Approach());
    } else if (plan.onFinished) {
        plan.onFinished();
    }
}

void TutorialRunner::Stop() { GetNode().Destroy(); }

void TutorialRunner::OnDisable() {
    // Without the managers the whole game is shutting down.
    if (!UIController::TryInstance()) return;
    HoldBackKey(false);
    if (!overlay) return;
    if (StopsTime()) Time::SetScale(1);
    overlay->Close();
}

void TutorialRunner::HoldBackKey(bool held) const {
    if (plan.holdsBackKey) UIController::Instance().CanBack = !held;
}

}  // namespace zestora
