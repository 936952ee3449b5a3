/*
 * Runs the quest button and what happens around it when the menu opens. Awake builds the button
 * and starts a loop that polls the quests for its marks. Start runs Begin, which sets the quests
 * up, shows one notice after another for those that moved on, and then offers the tutorial. Both
 * the tutorial and the button itself end in OnClickQuestBtn, which decides whether the panel may
 * open.
 */
#include "liveops/quests/QuestMenuController.h"

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "liveops/ports/LiveOpsWalkthroughs.h"
#include "liveops/quests/QuestController.h"
#include "liveops/quests/QuestFloatUpNotification.h"
#include "liveops/quests/QuestPanelController.h"

namespace zestora {
namespace {

constexpr double kStartDelay = 0.25;
constexpr double kIconRefreshSeconds = 0.25;
constexpr double kTapGuardSeconds = 0.5;
constexpr double kNoticeSeconds = 2.25;
constexpr int kQuestTutorial = 7;

}  // namespace

void QuestMenuController::Awake() {
    questBtn = &Kit::IconButton(
        GetNode(), "Quests", Kit::Tone::Blue, "quests/board", {}, [this] { OnClickQuestBtn(); }, 124);
    questBtn->SetCaption(Tr("quest_button"));
    lockLevel = &Kit::Icon(questBtn->Face(), "icons/lock", {44, 42}, 64).GetNode();
    questCompletedNoti = &Kit::Icon(questBtn->Face(), "icons/tick", {48, 46}, 62).GetNode();
    Kit::Pulse(*questCompletedNoti, 0.15f);
    Run(DisplayQuestIcon());
}

Task QuestMenuController::Begin() {
    co_await Wait(kStartDelay);
    QuestController& quests = QuestController::Instance();
    quests.InitiateQuest();
    co_await NextFrame();
    // Awaited to the end, so the tutorial does not start while notices are still taking their
    // turns.
    co_await ShowNotices();
    if (QuestController::IsQuestUnlocked()) DisplayQuestTutorial();
}

// Gold and upgrades move quests on in the menu too, so the marks are kept up to date.
Task QuestMenuController::DisplayQuestIcon() {
    const QuestController& quests = QuestController::Instance();
    for (;;) {
        lockLevel->SetActive(!QuestController::IsQuestUnlocked());
        questCompletedNoti->SetActive(quests.HasClaimableQuest());
        // The tick outranks the dot: a new quest is marked only while nothing can be claimed.
        questBtn->SetDot(quests.newQuestActived && !quests.HasClaimableQuest());
        co_await Wait(kIconRefreshSeconds);
    }
}

Task QuestMenuController::ShowNotices() {
    const std::vector<Quest*>& quests = QuestController::Instance().ActiveQuests();
    for (std::size_t slot = 0; slot < quests.size(); ++slot) {
        Quest& quest = *quests[slot];
        // The gap between the two counts is what has not been replayed yet; without one, or once
        // claimed, the quest takes no time in the queue.
        if (quest.isClaimed || quest.count == quest.tmpCount) continue;
        Scenes::ActiveRoot().Make<QuestFloatUpNotification>("QuestNotice", quest);
        co_await Wait(kNoticeSeconds);
        // Caught up only after the card has had its time. If the routine ends during the wait, the
        // gap remains and the notice is still due.
        quest.tmpCount = quest.count;
    }
}

// Counted as seen when it appears, so that a visit that ends before its turn shows it next time.
void QuestMenuController::DisplayQuestTutorial() {
    auto* guide = Find<LiveOpsWalkthroughs>();
    if (!guide || DataController::Instance().IsTutorialCompleted(kQuestTutorial)) return;
    const auto markSeen = [] {
        DataController& data = DataController::Instance();
        if (data.HasRestaurantTutorial(kQuestTutorial)) data.SaveData(true);
    };
    guide->ShowQuestWalkthrough(questBtn->GetNode(), markSeen, Guard([this] { OnClickQuestBtn(); }));
}

void QuestMenuController::OnClickQuestBtn() {
    if (!QuestController::IsQuestUnlocked()) {
        const Phrase condition = Tr("daily_unlock_message", QuestController::kUnlockLevel, Tr("res_name_1").Str());
        ItemMessagePanel::Show(condition.Str() + " " + Tr("daily_quest_tittle").Str());
        return;
    }
    QuestController& quests = QuestController::Instance();
    if (quests.ActiveQuests().empty()) return;  // still being set up
    quests.newQuestActived = false;
    questBtn->SetDot(false);
    // The first tap has no stamp and passes. After a tap at 10.0 one at 10.3 is ignored and leaves
    // the stamp alone, so one at 10.6 counts again.
    if (clickTimeStamp && Time::Now() - *clickTimeStamp < kTapGuardSeconds) return;
    clickTimeStamp = Time::Now();
    if (!isRewarding()) SpawnPanel<QuestPanelController>();
}

}  // namespace zestora
