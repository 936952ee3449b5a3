/*
 * Plays a mock commercial for a fixed time and reports to the mediation whether it ran to its end.
 * Update counts real seconds, moves the bar and closes the screen shortly after the end. Closing
 * by hand and closing by itself both pass through OnHide, so the result is decided in one place. A
 * rewarded video also counts down to its reward in words.
 */
#include "store/standins/DemoAdScreen.h"

#include <cmath>

#include "engine/anim/Particles.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/notices/FullScreenVideo.h"

namespace zestora {
namespace {

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr float kLingerSeconds = 0.6f;

void AddLemon(Node& parent, Vec2 at, float side, float secondsPerTurn) {
    Node& lemon = Kit::Icon(parent, "ads/lemon", at, side).GetNode();
    // Real time keeps the lemons turning when the game's own clock stands still.
    Animate(lemon).Real().Loop().Value(0, 360, secondsPerTurn, Ease::Linear,
                                       [&lemon](float angle) { lemon.rotation = angle; });
}

ParticleStyle Bubbles() {
    return {.pictures = {"ads/bubble"},
            .colors = {},
            .count = 16,
            .stream = true,
            .life = 2,
            .area = {520, 200},
            .spread = 20,
            .minSpeed = 80,
            .maxSpeed = 160,
            .startScale = 0.3f,
            .endScale = 0.9f,
            .realTime = true};
}

}  // namespace

// The length depends on isRewarded, which must therefore stay declared before it in the class.
DemoAdScreen::DemoAdScreen(DemoAdMediation& owner, DemoAdMediation::AdKind kind)
    : mediation(owner),
      isRewarded(kind == DemoAdMediation::AdKind::RewardedVideo),
      length(isRewarded ? kVideoSeconds : kInterstitialSeconds) {}

void DemoAdScreen::Update() {
    // While the mediation is paused the ad makes no progress, so that time doesn't count towards
    // the reward.
    if (mediation.IsPaused()) return;
    elapsed += Time::RealDelta();
    progress->SetShare(std::min(1.f, elapsed / length));
    if (isRewarded) {
        // Rounded up, so 1.8 seconds left reads as 2 and the count doesn't reach 0 before the
        // reward is earned.
        status->Set(elapsed < length ? Tr("ad_demo_reward_in", std::ceil(length - elapsed))
                                     : Tr("ad_demo_reward_earned"));
    }
    // A video closes at 5.6 seconds and an interstitial at 3.6, which leaves the full bar on view
    // for a moment.
    if (elapsed >= length + kLingerSeconds) OnHide();
}

void DemoAdScreen::OnHide() {
    // A video closed at 4.9 seconds reports false, and one closed at 5.1 reports true without
    // waiting for the linger to end. If CloseAtOnce refuses, nothing is reported.
    if (CloseAtOnce()) mediation.CloseAd(elapsed >= length);
}

// It stands for a network's ad of either kind, which plays as a video and which a phone draws over the whole game.
void DemoAdScreen::Build() {
    GetNode().Add<FullScreenVideo>();
    Kit::Label(Body(), Tr("ad_demo_label"), {0, 440}, {1200, 80}, Kit::Outlined(56));
    BuildCommercial();
    progress = &Kit::Bar(Body(), {0, -380}, {1000, 44}, Kit::Tone::Gold);
    // Stays blank for an interstitial, as Update writes here only for a rewarded video.
    status = &Kit::Label(Body(), "", {0, -456}, {1000, 60}, Kit::Outlined(42));
    AddCloseAdButton();
}

void DemoAdScreen::BuildCommercial() {
    Node& stage = Body().AddChild("Commercial", {0, 24}).Sized(1400, 680);
    // The whole stage takes the tap as a click on the ad, and the ad plays on.
    stage.Add<Button>([this] { mediation.ClickAd(); });
    Kit::Image(stage, "ads/stage");
    stage.AddChild("Bubbles", {-340, -120}).Add<Particles>(Bubbles());
    AddLemon(stage, {-530, -150}, 190, 7);
    AddLemon(stage, {-170, -190}, 140, 5);
    AddLemon(stage, {590, 230}, 110, 6);
    Node& bottle = Kit::Image(stage, "ads/bottle", {-340, 10}).GetNode();
    Kit::Sway(bottle, 7, 1.6f);
    Kit::Bob(bottle, 12, 1.6f);
    const TextStyle brand = Kit::Outlined(116, Align::Centre, Kit::kYellow);
    Kit::Pulse(Kit::Label(stage, Tr("ad_demo_brand"), {260, 100}, {760, 150}, brand).GetNode(), 0.04f);
    Kit::Label(stage, Tr("ad_demo_slogan"), {260, -50}, {700, 130}, Kit::Outlined(44));
}

}  // namespace zestora
