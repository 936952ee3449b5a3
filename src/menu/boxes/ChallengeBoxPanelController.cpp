/*
 * Shows a surprise box that the player taps open, then hands its contents to the reward panel.
 * Init fills the box and opens the panel after a delay; a tap runs OpenBox, which plays the
 * opening, closes the panel and calls HandOut. The same panel is used again for later boxes, so
 * Init sets its texts, clip and prompt anew each time. After a challenge box, closing the reward
 * leads on to the challenge pack.
 */
#include "menu/boxes/ChallengeBoxPanelController.h"

#include "engine/anim/Rig.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/rewards/Payout.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "menu/detail/DetailPanelController.h"
#include "store/offers/ChallengePackController.h"

namespace zestora {
namespace {

constexpr double kUntilLidFlies = 0.8;
constexpr double kOpeningSeconds = 2;
constexpr double kBeforeChallengePack = 0.75;
constexpr int kNewRestaurantRubies = 10;
constexpr int kNewRestaurantMinutes = 15;
const Vec2 kBoxFoot{0, -250};

}  // namespace

ChallengeBoxPanelController& ChallengeBoxPanelController::InScene() {
    auto* box = Find<ChallengeBoxPanelController>();
    // A box already in the scene is used again; one is made only when none is found.
    return box ? *box : KeepPanel<ChallengeBoxPanelController>(Scenes::ActiveRoot());
}

void ChallengeBoxPanelController::Build() {
    openSound = "sfx/fanfare";
    dim = Kit::kDim.WithAlpha(0.88f);
    Node& body = Body();
    Kit::Rays(body, {0, -70}, 1100, Kit::kYellow);
    Kit::Glow(body, {0, -70}, 700);
    heading = &Kit::Ribbon(body, {}, {0, 410}, 940, Kit::Tone::Purple);
    description = &Kit::Label(body, {}, {0, 264}, {1400, 110}, Kit::Outlined(44));
    boxSkeletonGraphic = &body.AddChild("Box", kBoxFoot).Add<Rig>("detail/surprise_box");
    Kit::Sparkles(body, {0, -60}, {700, 480});
    prompt = &Kit::Label(body, Tr("box_tap_to_open"), {0, -380}, {900, 70}, Kit::Outlined(48)).GetNode();
    Kit::Pulse(*prompt);
    Kit::BlankButton(body, "OpenChallengeBox", {0, -100}, {900, 700}, [this] { OnClickOpen(); });
}

void ChallengeBoxPanelController::Init(bool isNewRestaurant, Reward goods, double delay) {
    isUnlockResReward = isNewRestaurant;
    // A new restaurant has a fixed gift of 10 rubies and 15 minutes of energy, and the goods
    // passed in are ignored.
    reward = isNewRestaurant ? Reward{.rubies = kNewRestaurantRubies, .energyMinutes = kNewRestaurantMinutes}
                             : std::move(goods);
    // Put down as unclaimed and saved before the box is even shown, so the reward is on record
    // while the player has yet to open it. HandOut releases the same entries.
    KeepUnclaimed(reward.Entries());
    DataController::Instance().SaveData(false);

    heading->Set(isNewRestaurant ? Tr("challenge_box_title_1") : Tr("challenge_box_title_2"));
    description->Set(isNewRestaurant ? Tr("challenge_box_description_1") : Tr("challenge_box_description_2"));
    boxSkeletonGraphic->Play("idle");
    prompt->SetActive(true);
    After(delay, [this] {
        Open();
        Kit::Confetti();
    });
}

void ChallengeBoxPanelController::OnClickOpen() {
    // The order matters: a tap before the panel is open must not set the flag. The exchange
    // returns the old value, so the first tap starts the opening and later ones find true.
    if (IsOpen() && !std::exchange(isClick, true)) Run(OpenBox());
}

Task ChallengeBoxPanelController::OpenBox() {
    prompt->SetActive(false);
    boxSkeletonGraphic->Play("start", false);
    PlaySfx("sfx/reward");
    co_await Wait(kUntilLidFlies);
    PlayBoxClip();
    // The rest of the two seconds: 2 - 0.8 = 1.2.
    co_await Wait(kOpeningSeconds - kUntilLidFlies);
    CloseAtOnce();
    // Cleared only once the panel is closed, so a late tap cannot start the opening again, while
    // the next box can be tapped.
    isClick = false;
    HandOut();
}

void ChallengeBoxPanelController::PlayBoxClip() {
    PlaySfx("sfx/chest");
    Kit::Burst({0, 0}, 2.2f);
}

void ChallengeBoxPanelController::HandOut() {
    RewardOptions options{.adsName = "default"};
    // Has to be set before ShowReward receives the options. A new restaurant's box leaves it empty
    // and ends with its reward.
    if (!isUnlockResReward) options.onClose = Guard([this] { InitChallengePack(); });
    ReleaseUnclaimed(reward.Entries());
    ShowReward(reward, options);
    FirebaseServiceController::Instance().TrackingEarnRuby(isUnlockResReward ? "ruby.new.res" : "ruby.challenge.box",
                                                           reward.rubies);
}

void ChallengeBoxPanelController::InitChallengePack() {
    if (DataController::Instance().GetLevelState(1, 3) == 0) return;
    After(kBeforeChallengePack, [] {
        // The detail panel is looked up when the delay is over, not before, and may be absent by
        // then.
        if (auto* detail = Find<DetailPanelController>()) detail->OnHide();
        ChallengePackController::Instance().InitChallengePack();
    });
}

}  // namespace zestora
