#include "tutorials/hints/ReadyCookingTutorial.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr double kIdleSeconds = 8;
// She looks in over the bottom edge, which leaves the customers and most of the worktop in view.
constexpr Vec2 kPeeking{-150, 70};
constexpr Vec2 kHidden{-150, -240};

}  // namespace

void ReadyCookingTutorial::Start() { instructionTime = Time::Now(); }

void ReadyCookingTutorial::Update() {
    if (isShow) {
        if (Input::PointerPressed() || !gameController.CanInterrupt()) OnClickReadyTut();
    } else if (Input::PointerPressed()) {
        instructionTime = Time::Now();
    } else if (Time::Now() - instructionTime >= kIdleSeconds && Time::Scale() > 0) {
        CanShowTut();
    }
}

bool ReadyCookingTutorial::CanShowTut() {
    if (isShow || gameController.isEndGame) return false;
    isShow = true;
    gameController.isShowAds = true;

    Node& corner = GetNode().OnLayer(Layer::Hud).FillView().AddChild("Corner").Anchored(Anchor::BottomRight);
    Animate(Kit::Image(corner, "chef/portrait_wink", kHidden).GetNode()).MoveTo(kPeeking, 0.35f, Ease::BackOut);
    Node& speech = corner.AddChild("Speech", {-540, 86});
    Kit::SpeechBubble(speech, Tr("tut_ready_cooking"), {0, 0}, {500, 140}, Anchor::Right);
    Kit::PopIn(speech, 0.2f);
    PlaySfx("sfx/hint");
    return true;
}

void ReadyCookingTutorial::OnClickReadyTut() {
    gameController.isShowAds = false;
    GetNode().Destroy();
}

}  // namespace zestora
