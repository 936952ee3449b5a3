/*
 * Holds game time at zero while the player chooses between two boxes in one frame: the pause box
 * with its boosters, and the question whether to quit. Init stops the clock, and both continuing
 * and quitting have to set it back to 1. An interstitial may be asked for a second after opening,
 * unless the player moves on first.
 */
#include "level/panels/PausePanelController.h"

#include "engine/anim/Rig.h"
#include "engine/core/Time.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "level/boosters/BuyBoostController.h"
#include "level/boosters/GamePlayItemBtn.h"
#include "level/loop/GameController.h"
#include "level/loop/LevelReports.h"
#include "store/ads/AdsController.h"

namespace zestora {
namespace {

constexpr double kInterstitialDelay = 1;

}  // namespace

// Rules

void PausePanelController::Init(bool canShowAds) {
    Time::SetScale(0);
    if (!canShowAds) return;
    // Counted in real time, because a delay in game time would not pass while the scale is 0.
    delayedInterstitial = AfterReal(kInterstitialDelay, [] {
        const LevelData& level = GameController::Instance().Level();
        AdsController::Instance().ShowInterstitialIfDue(level.chapter, level.id, InterstitialTrigger::Pause);
    });
}

void PausePanelController::OnClickContinue() {
    // Handed to Close instead of being run here, so that the clock starts again when Close calls
    // it.
    const auto resume = [] {
        Time::SetScale(1);
        BuyBoostController::Instance().DisplayActiveIcon();
    };
    // Once quitting has begun, the back key must not resume the level. When Close gives false, the
    // pending interstitial and the boosters are left as they are.
    if (isQuitting || !Close(resume)) return;
    delayedInterstitial.Stop();
    BuyBoostController::Instance().OnContinue();
}

void PausePanelController::OnClickExit() {
    // Stopped here so that a pending interstitial cannot come up over the question.
    delayedInterstitial.Stop();
    pausePanel->SetActive(false);
    Title().Set(Tr("pause_quit_title"));
    Kit::PopIn(quitPanel->SetActive(true));
    PlaySfx("sfx/popup");
}

void PausePanelController::OnClickQuit() {
    // A second tap would consume the items and report the quit twice.
    if (std::exchange(isQuitting, true)) return;
    LockInput(true);
    // This path does not go through Close and its resume callback, so it has to restore the time
    // scale itself.
    Time::SetScale(1);
    // The goal card or a tutorial may be holding the back key, and will not be there to give it back.
    UIController::Instance().CanBack = true;
    LevelDataController::Instance().ConsumeItems();
    LevelReports::Quit(GameController::Instance().Level());
    SceneController::Instance().LoadScene(kMainMenuScene, true);
}

// Layout

void PausePanelController::Build() {
    Node& body = Frame(Tr("level_title", GameController::Instance().Level().id), {1000, 820});
    const auto resume = [this] { OnClickContinue(); };

    pausePanel = &body.AddChild("PauseBox");
    auto& pot = pausePanel->AddChild("Pot", {-200, 100}).Scaled(0.95f).Add<Rig>("level/napping_pot");
    // The animation runs on real time, since Init has set the game's time scale to 0.
    pot.Play("loop").realTime = true;
    Kit::Label(*pausePanel, Tr("pause_text"), {190, 200}, {440, 180}, Kit::Ink(44));
    AddGamePlayItemBtns(*pausePanel, {0, -55});
    Kit::TextButton(*pausePanel, "Exit", Kit::Tone::Orange, Tr("pause_exit"), {-200, -282}, [this] { OnClickExit(); });
    Kit::TextButton(*pausePanel, "Continue", Kit::Tone::Green, Tr("continue"), {200, -282}, resume);

    quitPanel = &body.AddChild("QuitBox").SetActive(false);
    Kit::Glow(*quitPanel, {0, 140}, 460);
    Kit::Image(*quitPanel, "level/way_out", {0, -10}).GetNode().Scaled(1.25f);
    Kit::Label(*quitPanel, Tr("pause_quit_text"), {0, -125}, {840, 130}, Kit::Ink(38));
    Kit::TextButton(*quitPanel, "Quit", Kit::Tone::Red, Tr("pause_quit"), {-200, -282}, [this] { OnClickQuit(); });
    // Stay shares its handler with Continue: it closes the whole panel and resumes play, and does
    // not lead back to the pause box.
    Kit::TextButton(*quitPanel, "Stay", Kit::Tone::Green, Tr("pause_stay"), {200, -282}, resume);
}

}  // namespace zestora
