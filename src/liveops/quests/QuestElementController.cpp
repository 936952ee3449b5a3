/*
 * Draws one row of the quest panel and carries out its claim and its two ways to swap. The quest
 * is looked up by questIndex at each use, so a swap in QuestController needs no hand-over to the
 * row. Clicks change the stored state first and redraw afterwards; UpdateElementDetail rebuilds
 * the row from nothing, and AddControl picks the control that fits the quest's state. The set has
 * to be filled before a row is drawn.
 */
#include "liveops/quests/QuestElementController.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/rewards/Payout.h"
#include "liveops/quests/QuestController.h"
#include "liveops/quests/QuestPanelController.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"
#include "store/shop/ShopController.h"

namespace zestora {
namespace {

constexpr int kRefreshRubies = 5;
constexpr double kAfterVideo = 0.1;
const Vec2 kControlPlace{412, 0};
const Vec2 kControlSize{216, 104};

}  // namespace

// --- Rules

const Quest& QuestElementController::Shown() const {
    return *QuestController::Instance().ActiveQuests().at(questIndex);
}

void QuestElementController::OnClickClaim() {
    // Once a claim is marked, a second tap ends here and pays nothing.
    if (!Shown().IsClaimable()) return;
    const int gold = Shown().coinReward;
    // Marks and stores the claim before the gold is paid, so that the same quest cannot pay again.
    QuestController::Instance().ClaimQuest(questIndex);
    // The place of the button is in pixels and the node's position in world units, hence the
    // division; the gold then flies from the button.
    PayWithFlights({{kGoldId, gold}}, GetNode().WorldPosition() + Vec3(kControlPlace / kPixelsPerUnit, 0));
    FirebaseServiceController::Instance().TrackingEarnGold("daily.quest", gold);
    DataController::Instance().SaveData(true);
    PlaySfx("sfx/reward");

    // The gold also counts towards a coin quest in another row.
    for (const Node* sibling : GetNode().Parent()->Children()) {
        // The loop includes this row, which is why it has no redraw of its own. Siblings without
        // this component are passed over.
        if (auto* row = sibling->Get<QuestElementController>()) row->UpdateElementDetail();
    }
    panel.UpdatePanelDisplay();
}

void QuestElementController::OnClickRubyRefresh() {
    DataController& data = DataController::Instance();
    // With 4 rubies the shop opens and nothing is spent; with 5 the swap goes ahead and leaves 0.
    if (data.Ruby() < kRefreshRubies) {
        ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
        return;
    }
    data.SetRuby(data.Ruby() - kRefreshRubies);
    data.SaveData(true);
    FirebaseServiceController::Instance().TrackingSpendRuby("quest.refresh", kRefreshRubies);
    // RenewQuest changes nothing when the tier has no other quest, so the button that leads here
    // is offered only while CanRenewQuest is true.
    QuestController::Instance().RenewQuest(questIndex);
    TurnOver();
}

// The new quest is stored as soon as the video is earned; only the row waits to turn over.
void QuestElementController::OnClickAdsRefresh() {
    AdsController::Instance().WatchVideo(*this, Placement::kQuestRefresh[questIndex], [this] {
        QuestController::Instance().RenewQuest(questIndex);
        // The slot already holds the new quest while the row still shows the old one, so taps are
        // shut out until TurnOver takes over the lock.
        GetNode().inputLocked = true;
        After(kAfterVideo, [this] { TurnOver(); });
    });
}

// The row takes no taps while it turns over, so that a double tap does not pay for two swaps.
void QuestElementController::TurnOver() {
    constexpr double kTurnSeconds = 0.4;
    // Redrawn before the animation, so that the row pops in with the new quest.
    UpdateElementDetail();
    PlaySfx("sfx/whoosh");
    Kit::PopIn(GetNode().Scaled(1));
    GetNode().inputLocked = true;
    AfterReal(kTurnSeconds, [this] { GetNode().inputLocked = false; });
}

// --- Layout

void QuestElementController::UpdateElementDetail() {
    const Quest& quest = Shown();
    GetNode().DestroyChildren();
    // Claimed is tested first because a claimed quest is normally completed as well and would
    // otherwise stay gold.
    const char* face = quest.isClaimed ? "kit/card_green" : quest.IsCompleted() ? "kit/card_gold" : "kit/card_plain";
    Node& card = Kit::Box(GetNode(), face, {}, {1090, 216}).GetNode();
    Kit::Icon(card, "quests/disc", {-445, 4}, 164);
    Kit::Icon(card, quest.Picture(), {-445, 8}, 116);
    for (int star = 0; star < quest.tier; ++star) {
        // Centres the stars under the icon, 42 apart. Tier 3 gives offsets of -42, 0 and 42, tier
        // 2 gives -21 and 21, and a single star sits at 0.
        Kit::Icon(card, "icons/star", {-445 + 21.f * static_cast<float>(2 * star + 1 - quest.tier), -70}, 48);
    }

    Kit::Label(card, quest.Name(), {-100, 68}, {490, 46}, Kit::Ink(38, Align::Left, Kit::kAccent));
    Kit::Label(card, quest.Description(), {-100, 10}, {490, 68}, Kit::Ink(28, Align::Left));
    Kit::Bar(card, {-100, -58}, {490, 50})
        .SetProgress(quest.count, quest.rewardThreshold)
        .Label()
        .Set(quest.Progress());
    Kit::RewardIcon(card, {kGoldId, quest.coinReward}, {226, 10}, 116);
    AddControl(card);
}

// The order of the tests matters: claimed shows a tick, completed a claim button, and an
// unfinished quest a swap if its tier has another to offer. Otherwise the place stays empty.
void QuestElementController::AddControl(Node& card) {
    const std::string number = std::to_string(questIndex + 1);
    if (Shown().isClaimed) {
        Kit::Icon(card, "icons/tick", kControlPlace, 124);
    } else if (Shown().IsCompleted()) {
        Kit::TextButton(
            card, "ClaimQuest" + number, Kit::Tone::Green, Tr("claim"), kControlPlace, [this] { OnClickClaim(); },
            kControlSize)
            .SetPulsing(true);
    } else if (QuestController::Instance().CanRenewQuest(questIndex)) {
        Kit::Label(card, Tr("quest_swap"), kControlPlace + Vec2(0, 62), {kControlSize.x, 40}, Kit::Ink(28));
        const Vec2 at = kControlPlace - Vec2(0, 18);
        // The free swap comes first; rubies are asked for only when no video is on offer for this
        // slot.
        if (AdsController::Instance().OfferVideo(Placement::kQuestRefresh[questIndex])) {
            Kit::VideoButton(
                card, "SwapQuestByVideo" + number, Tr("free"), at, [this] { OnClickAdsRefresh(); }, kControlSize);
        } else {
            Kit::PriceButton(
                card, "SwapQuest" + number, "icons/ruby", kRefreshRubies, at, [this] { OnClickRubyRefresh(); },
                kControlSize)
                .SetTone(Kit::Tone::Blue);
        }
    }
}

}  // namespace zestora
