/*
 * Opens restaurants, zones and events from the hub, and carries a restaurant through its
 * completion. The opening methods hold back while isRewarding is set, so nothing comes up during a
 * payout. CompleteRestaurant records progress and sets the reward aside first, then celebrates,
 * and only then shows the reward and moves currentChapter on.
 */
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/rewards/Payout.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "liveops/profile/AvtSelectController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/ports/MenuEvents.h"
#include "menu/street/RestaurantButton.h"
#include "menu/street/RestaurantCollection.h"
#include "menu/zones/UnlockPanels.h"
#include "menu/zones/Zones.h"
#include "platform/Analytics.h"
#include "store/ads/Placements.h"
#include "store/offers/ChallengePackController.h"

namespace zestora {
namespace {

constexpr double kTapGuard = 0.5;
constexpr double kBeforeUnlockPanel = 0.25;
constexpr double kBeforeUnlockOffer = 2;
constexpr float kPanelClosingSeconds = 0.2f;
constexpr float kCelebrationSeconds = 3;
// The keys that unlock the last zone plus those to be won in it. From this total on,
// OnClickSwitchZone does nothing.
constexpr int kAllKeys = Zones::unlockKeyInZone.back() + Zones::totalKeyInZone.back();

}  // namespace

void MainMenuController::OpenRestaurant(int chapter, bool atKeyBox) {
    // A card's pulse can end after a tap on another island has started the way there.
    if (!guard.Accept(kTapGuard) || isRewarding || SceneController::Instance().IsChanging()) return;
    // A level that is starting, or a key box that is opening, keeps the restaurant it belongs to.
    if (Detail().IsBusy()) return;
    auto& data = DataController::Instance();
    // A closed restaurant gets its unlock panel instead, and currentChapter keeps its old value.
    if (!Zones::IsRestaurantOpen(chapter)) {
        OpenLater(kBeforeUnlockPanel, [chapter] { SpawnPanel<RestaurantUnlockPanel>(chapter); });
        return;
    }
    // Set before the panel opens, because UnlockResAndCollectReward later completes whatever
    // restaurant this names.
    data.currentChapter = chapter;
    if (atKeyBox) {
        Detail().OpenAtKeyBox();
    } else {
        Detail().OpenDetailPanel(DetailTab::Levels);
    }
}

void MainMenuController::OpenLastestRestaurant() {
    auto& data = DataController::Instance();
    const int reached = data.GetLastestChapter();
    // Completing a restaurant moves KeyBoxChapter to the one after it, so a lower value means a
    // box is still waiting. With 5 reached and KeyBoxChapter at 4, restaurant 4 opens at its key
    // box.
    if (reached > data.KeyBoxChapter()) {
        OpenRestaurant(reached - 1, true);
        return;
    }
    // The count of restaurants reached stops short of the last zone; the key boxes do not.
    int chapter = data.KeyBoxChapter();
    while (chapter > reached && !Zones::IsRestaurantOpen(chapter)) --chapter;
    // With KeyBoxChapter at 7, 5 reached and 7 closed, the search goes down to 6 if that is open,
    // otherwise to 5. It stops at 5 untested, and OpenRestaurant makes that check itself.
    OnSelectRestaurant(chapter);
}

void MainMenuController::UnlockResAndCollectReward() {
    // The chapter is passed by value, so the task keeps its restaurant through the waits whatever
    // happens to currentChapter.
    Run(CompleteRestaurant(DataController::Instance().currentChapter));
}

Task MainMenuController::CompleteRestaurant(int chapter) {
    auto& data = DataController::Instance();
    // One save holds the completion, the way into the next restaurant and the reward.
    const Reward reward = Zones::MilestoneReward(chapter);
    // Set aside before the celebration, so the reward is on record during the seconds in which the
    // player has not yet received it.
    KeepUnclaimed(reward.Entries());
    // The larger value wins, so completing restaurant 3 while KeyBoxChapter is 6 does not move it
    // back to 4.
    data.SetKeyBoxChapter(std::max(data.KeyBoxChapter(), chapter + 1));
    data.SetRestaurantRewarded(chapter);

    // From the restaurant panel to the reward, nothing else may come up: the menu is still paying out.
    isRewarding = true;
    // 0.2 + 3 = 3.2 real seconds, the length of the two waits below, so taps stay blocked until
    // the reward is due.
    DelayBlockLayer(kPanelClosingSeconds + kCelebrationSeconds);
    Detail().Close();
    LogEvent("unlock_restaurant", {{data.CurrentRestaurant().restaurantName, chapter}});
    co_await WaitReal(kPanelClosingSeconds);

    // Reads currentChapter, which must still be the completed restaurant; it moves on only after
    // the reward is shown.
    SetCellSelect();
    // The next restaurant may have no card in the zone shown, hence the check for null.
    if (auto* next = Street().GetRestaurantById(chapter + 1)) next->SetLocked(!data.GetRestaurantById(chapter + 1));
    PlayUnlockEffect();
    co_await WaitReal(kCelebrationSeconds);

    // Released right before ShowReward takes over the same reward, so that it is not held twice.
    ReleaseUnclaimed(reward.Entries());
    ShowReward(reward, {.canDouble = true, .adsName = Placement::kDefault, .isShowUnlockResPack = true});
    isRewarding = false;
    data.currentChapter = chapter + 1;
    if (auto* profile = Find<AvtSelectController>()) profile->CheckNoti(true);
}

void MainMenuController::SetCellSelect() { Street().SelectAfter(DataController::Instance().currentChapter); }

void MainMenuController::CallBackOpenNextRestaurant() {
    OpenLater(kBeforeUnlockOffer, [] { ChallengePackController::Instance().InitUnlockResPack(); });
}

void MainMenuController::PlayUnlockEffect() {
    PlaySfx("sfx/fanfare");
    Kit::Confetti();
    Node& effect = GetNode().AddChild("UnlockEffect").OnLayer(Layer::Effect);
    Kit::Sparkles(effect, {}, {760, 640});
    Kit::PopIn(Kit::Ribbon(effect.AddChild("Banner", {0, -390}), Tr("res_completed"), {}, 1000).GetNode());
    // Runs in real time, like the waits of CompleteRestaurant. 0.4 + 2.3 + 0.3 seconds make up the
    // 3 of kCelebrationSeconds, so the effect has faded when the reward appears.
    Animate(effect)
        .Real()
        .Delay(0.4f)
        .Then([] {
            PlaySfx("sfx/unlock");
            Kit::Burst({0, -100}, 2.5f);
        })
        .Delay(kCelebrationSeconds - 0.7f)
        .FadeTo(0, 0.3f)
        .ThenDestroy();
}

void MainMenuController::OnClickSwitchZone() {
    if (isRewarding || DataController::Instance().GetTotalKeyGranted() >= kAllKeys) return;
    SpawnPanel<ZoneUnlockPanelController>(Zones::Next());
}

void MainMenuController::OnChooseZone(int zoneIndex) { Zones::TravelTo(zoneIndex); }

void MainMenuController::OnClickOpenEventLevelPanel(int chapter) {
    // The guard is asked last, so a call with a chapter that is no event does not reach it.
    if ((chapter != kBbqChapter && chapter != kItalyChapter) || !guard.Accept(kTapGuard)) return;
    auto* events = Find<MenuEvents>();
    if (events && !isRewarding) events->OpenEventLevelMap(chapter);
    FirebaseServiceController::Instance().TrackingEvent(chapter, "view");
}

}  // namespace zestora
