/*
 * Shows the quest set as rows beside a chest, and pays out the chest when the set is finished.
 * Build makes the chest column first, then one row for each active quest, then fills in the state
 * and starts the countdown. UpdatePanelDisplay derives everything on the chest side from
 * QuestController and keeps no state of its own, so it can be called again after any change to a
 * quest.
 */
#include "liveops/quests/QuestPanelController.h"

#include <algorithm>

#include "engine/anim/Rig.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "liveops/quests/QuestController.h"
#include "liveops/quests/QuestElementController.h"

namespace zestora {
namespace {

constexpr int kChestEnergyMinutes = 30;

}  // namespace

// --- Rules

void QuestPanelController::UpdatePanelDisplay() {
    const QuestController& quests = QuestController::Instance();
    // A quest that is done but not yet claimed still counts as open, so the chest becomes ready
    // only after the last row is claimed.
    const bool hasOpenQuests = quests.HasUncompletedQuest() || quests.HasClaimableQuest();
    const bool isChestOpened = !hasOpenQuests && quests.ClaimState();
    // Guide text, tick and claim button share one spot, and these three conditions let exactly one
    // of them show: quests open, chest opened, or chest waiting to be claimed.
    guideText->SetActive(hasOpenQuests);
    tick->SetActive(isChestOpened);
    claimBtn->SetVisible(!hasOpenQuests && !isChestOpened);
    questTittle->Set(isChestOpened ? Tr("daily_tittle_mission_next") : Tr("daily_tittle_mission_end"));
    giftBox->Play(hasOpenQuests ? "idle_click" : isChestOpened ? "open" : "ready");

    progress->SetProgress(quests.ClaimedCount(), kQuestTiers);
    progress->Label().Set(fmt::format("{} {}/{}", Tr("achi_complete").Str(), quests.ClaimedCount(), kQuestTiers));
}

void QuestPanelController::OnClickClaim() {
    // Close has to agree before anything is given, so a tap that it turns down neither marks the
    // chest as claimed nor pays.
    if (!Close()) return;
    QuestController::Instance().SetClaimState(true);
    giftBox->Play("open");
    PlaySfx("sfx/chest");
    ShowReward({.energyMinutes = kChestEnergyMinutes, .items = {{DataController::Instance().GetRandomItemId(), 1}}});
}

// A set that has run out stays playable until the next start, and its countdown rests at zero.
Task QuestPanelController::RefreshCountdown() {
    for (;;) {
        const auto left = static_cast<float>(std::max(0, QuestController::Instance().SecondsLeft()));
        countDownText->Set(fmt::format("{}h {}m {}s", GetHours(left), GetMinutes(left), GetSeconds(left)));
        co_await Wait(1);
    }
}

// --- Layout

void QuestPanelController::Build() {
    Node& body = Frame(Tr("daily_quest_tittle"), {1660, 860}, Kit::Tone::Blue);
    BuildChest(Kit::Box(body, "kit/inset", {-555, -14}, {430, 684}).GetNode());
    // Rows are 234 apart, so slots 0, 1 and 2 sit at 220, -14 and -248. A row is given its slot
    // number rather than a quest, as the quest in a slot can be swapped.
    for (int slot = 0; slot < std::ssize(QuestController::Instance().ActiveQuests()); ++slot) {
        body.AddChild("QuestRow", {225, 220 - 234.f * static_cast<float>(slot)})
            .Add<QuestElementController>(*this, slot);
    }
    // Both calls write to the nodes made by BuildChest, so they have to come after it.
    UpdatePanelDisplay();
    Run(RefreshCountdown());
}

void QuestPanelController::BuildChest(Node& column) {
    Kit::Rays(column, {0, 36}, 400, Color::Hex(0xffc94d));
    questTittle = &Kit::Label(column, {}, {0, 296}, {390, 44}, Kit::Ink(30));
    Kit::Box(column, "kit/pill", {12, 234}, {310, 66});
    Kit::Icon(column, "icons/clock", {-136, 236}, 80);
    countDownText = &Kit::Label(column, {}, {32, 234}, {250, 50}, Kit::Outlined(34));

    giftBox = &column.AddChild("Chest", {0, -92}).Add<Rig>("quests/chest");
    Kit::Sparkles(column, {0, 40}, {320, 220});
    progress = &Kit::Bar(column, {0, -158}, {380, 54}, Kit::Tone::Gold);

    const Vec2 foot{0, -262};
    guideText = &Kit::Label(column, Tr("quest_guide"), foot, {380, 120}, Kit::Ink(30)).GetNode();
    tick = &Kit::Icon(column, "icons/tick", foot, 120).GetNode();
    claimBtn = &Kit::TextButton(column, "ClaimChest", Kit::Tone::Green, Tr("claim"), foot, [this] { OnClickClaim(); });
    claimBtn->SetPulsing(true);
}

}  // namespace zestora
