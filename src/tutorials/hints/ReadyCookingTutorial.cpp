/*
 * Measures the time since the last press and, after 8 seconds without one, puts up the chef's
 * call. The next press, or a level that can no longer be interrupted, destroys the node and so
 * ends the watch for good.
 */
#include "tutorials/hints/ReadyCookingTutorial.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr double kIdleSeconds = 8;
// On the serving board, where it hides neither an order nor anything to tap.
constexpr Vec2 kPlace{130, -6};

}  // namespace

void ReadyCookingTutorial::Start() { instructionTime = Time::Now(); }

void ReadyCookingTutorial::Update() {
    if (isShow) {
        if (Input::PointerPressed() || !gameController.CanInterrupt()) OnClickReadyTut();
    } else if (Input::PointerPressed()) {
        // A press before the hint is up restarts the count. The scale test below keeps the hint
        // from coming up while game time stands still.
        instructionTime = Time::Now();
    } else if (Time::Now() - instructionTime >= kIdleSeconds && Time::Scale() > 0) {
        CanShowTut();
    }
}

bool ReadyCookingTutorial::CanShowTut() {
    if (isShow || gameController.isEndGame) return false;
    isShow = true;
    // Stays set while the call is up; OnClickReadyTut clears it before the node goes.
    gameController.isShowAds = true;

    Node& call = GetNode().OnLayer(Layer::Hud).AddChild("Call", kPlace);
    Kit::SpeechBubble(call, Tr("tut_ready_cooking"), {0, 0}, {960, 110}, Anchor::Left);
    Node& badge = Kit::Icon(call, "level/booster_seat", {-605, 6}, 164).GetNode();
    Kit::Sway(Kit::Icon(badge, "chef/head_happy", {0, 20}, 150).GetNode(), 6, 1.4f);
    Kit::PopIn(call);
    PlaySfx("sfx/hint");
    return true;
}

void ReadyCookingTutorial::OnClickReadyTut() {
    gameController.isShowAds = false;
    GetNode().Destroy();
}

}  // namespace zestora
