/*
 * Reveals the rewards of a won level step by step, and adds gold when the player watches a video.
 * Init fixes the coefficient first, because Lay prints the bonus from it; then Lay builds the
 * hidden nodes and Reveal shows them. The bonus goes into the collectedGold of
 * LevelDataController, not just into the label.
 */
#include "level/panels/WinPanelController.h"

#include "engine/anim/Rig.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/KitButton.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "level/hud/ComboTextController.h"
#include "level/loop/GameController.h"
#include "level/panels/LevelExits.h"
#include "level/panels/WinPiggyBank.h"
#include "platform/Analytics.h"
#include "store/ads/AdsController.h"

namespace zestora {
namespace {

constexpr double kBeat = 0.15;

}  // namespace

void WinPanelController::Init(int rubyReward, int goldCollected, int xpReward, int comboGold) {
    const float coefficient = PlayerClassifyController::Instance().GetWinCoinCoefficient();
    // A coefficient of zero or less falls back to 1, with which the video doubles the gold.
    winCoinCoefficient = coefficient > 0 ? coefficient : 1;
    const LevelData& level = GameController::Instance().Level();
    // The key is offered when the level's key is exactly one above its state, for example key 2
    // with state 1.
    Lay(level.key == level.State() + 1, rubyReward, goldCollected, xpReward, comboGold);
    Kit::Confetti();
    Run(Reveal());
}

Task WinPanelController::Reveal() {
    figure->Play("start_1card", false);
    co_await Wait(0.25);
    Kit::PopIn(endPanelFrame->SetActive(true));
    // The reward slots wait until the piggy bank has finished its filling show. Without a bonus to
    // show, the task ends without a delay.
    co_await piggyBank->AddWinBonus();
    co_await Wait(kBeat);

    if (key.icon != nullptr) co_await RevealReward(key, kBeat);
    if (ruby.icon != nullptr) co_await RevealReward(ruby, 2 * kBeat);
    co_await RevealReward(exp, 2 * kBeat);
    co_await RevealReward(gold, 2 * kBeat);
    if (comboBonus != nullptr) {
        co_await Wait(0.2);
        Kit::PopIn(comboBonus->SetActive(true));
    }

    if (AdsController::Instance().OfferVideo(Placement::kDoubleWin))
        Kit::PopIn(videoRewardBtn->SetVisible(true).GetNode());
    Kit::PopIn(continueBtn->SetVisible(true).GetNode());
    co_await Wait(1.5);
    figure->Play("loop_1card");
}

// Pops in the icon first and its amount after `amountDelay`, then leaves one beat before the next
// slot.
Task WinPanelController::RevealReward(RewardSlot reward, double amountDelay) {
    Kit::PopIn(reward.icon->SetActive(true));
    Kit::Burst(reward.icon->ViewPosition(), 0.5f);
    PlaySfx("sfx/star");
    co_await Wait(amountDelay);
    Kit::PopIn(reward.amount->GetNode().SetActive(true));
    co_await Wait(kBeat);
}

// Adding 0.5 before the cast rounds to the nearest whole coin: a coefficient of 0.5 and 25 coins
// give 12.5 + 0.5 = 13.
int WinPanelController::VideoBonus(int coins) const { return static_cast<int>(winCoinCoefficient * coins + 0.5f); }

void WinPanelController::OnClickShowRewardedVideo() {
    LogEvent("win_panel_x2reward");
    videoRewardBtn->SetAvailable(false);
    AdsController& ads = AdsController::Instance();
    // The bonus hangs on this callback alone, so a tap by itself earns nothing.
    ads.WatchVideo(*this, Placement::kDoubleWin, [this] { Run(OnEarnReward()); });
    ads.ResetTimeStamp();
}

// The bonus is counted before it is shown, so that the back key cannot lose it.
Task WinPanelController::OnEarnReward() {
    // Taken by reference, so that the addition changes the controller's own count. With 200 coins
    // and a coefficient of 0.5, the bonus is 100 and the count becomes 300.
    int& collectedGold = LevelDataController::Instance().collectedGold;
    const int bonus = VideoBonus(collectedGold);
    collectedGold += bonus;
    UnpaidWin::Keep();
    FirebaseServiceController::Instance().TrackingEarnGold(Placement::kDoubleWin, bonus);
    videoRewardBtn->SetVisible(false);
    // Continue stays hidden while the new total is shown, and comes back at the end of this task.
    continueBtn->SetVisible(false);
    co_await Wait(0.1);

    gold.amount->Set(collectedGold);
    Kit::Bump(*gold.icon);
    Node& goldText = gold.amount->GetNode();
    ComboTextController::Spawn(goldText.position, *goldText.Parent(), fmt::format("+{}", bonus), true);
    PlaySfx("sfx/coins");
    co_await Wait(0.2);
    Kit::PopIn(continueBtn->SetVisible(true).GetNode());
}

void WinPanelController::OnClickContinue() {
    // The button and the back key both arrive here, and only the first call may start leaving.
    if (std::exchange(isOnClickContinue, true)) return;
    LockInput(true);
    LeaveForMainMenu(InterstitialTrigger::Win);
}

}  // namespace zestora
