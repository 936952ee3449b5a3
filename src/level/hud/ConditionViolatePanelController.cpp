/*
 * Holds the level still behind a notice that covers the view. Spawn takes the back key by clearing
 * CanBack, which also makes a second Spawn return early, then Init builds the notice, hides the
 * top bar's canvas and starts Freeze. OnClick gives back the time scale, the back key and the
 * canvas, then destroys the node.
 */
#include "level/hud/ConditionViolatePanelController.h"

#include "engine/core/Time.h"
#include "engine/gfx/Spotlight.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/notices/SceneCover.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr float kHoleSide = 340;

// Deactivating it would stop the boosters' timers.
void ShowCanvas(bool shown) { ToppanelController::Instance().GetNode().Parent()->alpha = shown ? 1 : 0; }

}  // namespace

void ConditionViolatePanelController::Spawn(Vec3 maskPos, Phrase message) {
    if (!UIController::Instance().CanBack || GameController::Instance().isEndGame) return;
    UIController::Instance().CanBack = false;
    auto& notice = Scenes::ActiveRoot().Make<ConditionViolatePanelController>("TutorialTap");
    notice.Init(Vec2(maskPos) * kPixelsPerUnit, std::move(message));
}

void ConditionViolatePanelController::Init(Vec2 spot, Phrase message) {
    Node& root = GetNode().OnLayer(Layer::Overlay).FillView();
    root.Add<SceneCover>();
    root.Add<Button>([this] { OnClick(); });
    auto& mask = root.Add<Spotlight>();
    mask.holes = {Rect::Around(spot, Vec2(kHoleSide))};
    // Half the side as the radius turns the square hole into a circle.
    mask.cornerRadius = kHoleSide / 2;
    Kit::Pulse(Kit::Image(root, "level/focus", spot).GetNode(), 0.04f);

    // The chef stands on the side away from the spot.
    const float side = spot.x > 0 ? -1 : 1;
    // A spot at x = 300 puts the chef at -720; a spot at x = 0 counts as left and puts him at 720.
    Node& speaker = root.AddChild("Chef").Anchored(Anchor::Bottom, {side * 720, 0});
    Kit::Icon(speaker, "chef/portrait_sad", {0, 230}, 472);
    Node& speech = speaker.AddChild("Speech", {side * -140, 620});
    Kit::SpeechBubble(speech, std::move(message), {0, 0}, {660, 230}, Anchor::Bottom, side * 140);
    Kit::PopIn(speech);

    ShowCanvas(false);
    PlaySfx("sfx/popup");
    Run(Freeze());
}

// Time stops one frame late, so the frame that builds the notice still runs at the old scale.
Task ConditionViolatePanelController::Freeze() {
    co_await NextFrame();
    Time::SetScale(0);
}

void ConditionViolatePanelController::OnClick() {
    // While the game reports that it is waiting, the time scale is left as it is, so closing the
    // notice does not start time during that wait.
    if (!GameController::Instance().IsWaiting()) Time::SetScale(1);
    UIController::Instance().CanBack = true;
    ShowCanvas(true);
    GetNode().Destroy();
}

}  // namespace zestora
