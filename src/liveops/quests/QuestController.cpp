/*
 * Runs the set of daily quests. Awake reads the catalogue and listens for the end of a level;
 * InitiateQuest starts SetUp once, which loads the progress, settles one quest for each tier,
 * writes any changes and then fills activeQuests. registerQuests owns the quests and activeQuests
 * points into it, so the former must not lose an entry while the set is in use. Slots follow the
 * catalogue's order, not the tiers, until a renewal replaces a slot in place. Methods that take an
 * index throw while activeQuests is still empty.
 */
#include "liveops/quests/QuestController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "liveops/quests/QuestCatalogue.h"
#include "platform/Preferences.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"

namespace zestora {
namespace {

constexpr char kTimeStampKey[] = "quest_timestamp";
constexpr char kRewardStateKey[] = "quest_reward_state";
constexpr int kSetLifeSeconds = 12 * kSecondsPerHour;
constexpr double kSettleSeconds = 0.25;

}  // namespace

void QuestController::Awake() {
    registerQuests = ReadQuestCatalogue();
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnGameEnd, this);
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnWinGame, this);
}

bool QuestController::IsQuestUnlocked() { return DataController::Instance().GetLevelState(1, kUnlockLevel) > 0; }

void QuestController::InitiateQuest() {
    // The lock is tested first, so a call that comes too early leaves hasInit false and a later
    // call can still start the set-up. From then on hasInit is true, even while SetUp is still
    // running.
    if (IsQuestUnlocked() && !std::exchange(hasInit, true)) Run(SetUp());
}

// The set changes in memory all at once and is written a file a frame, so quitting meanwhile stores a whole set.
Task QuestController::SetUp() {
    const auto preset = std::ranges::count_if(registerQuests, [](const auto& quest) { return quest->isActivated; });
    LoadFromJson();

    bool changed = preset < kQuestTiers || SecondsLeft() < 0;
    if (changed) BeginNewSet();
    // The |= operator calls KeepOneQuestOf for each tier even when changed is already true; a
    // short-circuiting || would leave tiers empty.
    for (int tier = 1; tier <= kQuestTiers; ++tier) changed |= KeepOneQuestOf(tier);
    // Writes the whole catalogue, not just the drawn quests, because those that left the set must
    // lose their stored isActivated too.
    for (std::size_t index = 0; changed && index < registerQuests.size(); ++index) {
        registerQuests[index]->SaveToJson();
        co_await NextFrame();
    }

    co_await Wait(kSettleSeconds);
    for (const auto& quest : registerQuests) {
        if (!quest->isActivated) continue;
        activeQuests.push_back(quest.get());
        // A claimed quest keeps its slot, so that its row still shows and ClaimedCount includes
        // it, but it need not count any further.
        if (!quest->isClaimed) quest->Register();
    }
}

void QuestController::BeginNewSet() {
    newQuestActived = true;
    SetClaimState(false);
    for (const char* placement : Placement::kQuestRefresh) AdsController::Instance().ResetAdsCount(placement);
    Preferences::Instance().SetFloat(kTimeStampKey, static_cast<float>(UtcStamp()));
    // Clears isActivated throughout, so KeepOneQuestOf then finds the tiers empty and draws. A
    // quest of the old set can be drawn again.
    for (const auto& quest : registerQuests) quest->Reset();
}

// Draws for an empty tier. A lost file can also leave a tier with two quests, and then the stored one stays.
// True when it changed anything.
bool QuestController::KeepOneQuestOf(int tier) {
    std::vector<Quest*> active;
    for (const auto& quest : registerQuests) {
        if (quest->tier == tier && quest->isActivated) active.push_back(quest.get());
    }
    // Moves quests with a file to the front and keeps the order otherwise. If A has lost its file
    // and B has one, [A, B] becomes [B, A], and the loop below resets A.
    std::ranges::stable_partition(active, &Quest::HadFile);
    for (std::size_t index = 1; index < active.size(); ++index) active[index]->Reset();
    if (!active.empty()) return active.size() > 1;

    const std::vector<Quest*> candidates = Candidates(tier);
    if (candidates.empty())
        Log::Error("The quest catalogue has no quest of tier {} to draw", tier);
    else
        Random::Pick(candidates)->isActivated = true;
    return !candidates.empty();
}

std::vector<Quest*> QuestController::Candidates(int tier) const {
    std::vector<Quest*> candidates;
    for (const auto& quest : registerQuests) {
        // Leaving out active quests means that a renewal cannot return the quest it replaces.
        if (quest->tier != tier || quest->isActivated || !quest->MeetUnlockRequirement()) continue;
        candidates.push_back(quest.get());
    }
    return candidates;
}

bool QuestController::HasClaimableQuest() const { return std::ranges::any_of(activeQuests, &Quest::IsClaimable); }

bool QuestController::HasUncompletedQuest() const {
    return std::ranges::any_of(activeQuests,
                               [](const Quest* quest) { return !quest->IsCompleted() && !quest->isClaimed; });
}

int QuestController::ClaimedCount() const {
    return static_cast<int>(std::ranges::count_if(activeQuests, &Quest::isClaimed));
}

int QuestController::SecondsLeft() const {
    // After 40000 seconds 3200 are left. At exactly 43200 the result is 0 and the set still
    // stands, as SetUp renews only below zero.
    return kSetLifeSeconds - SecondsSince(Preferences::Instance().GetFloat(kTimeStampKey));
}

void QuestController::ClaimQuest(int index) {
    activeQuests.at(index)->isClaimed = true;
    activeQuests.at(index)->SaveToJson();
}

bool QuestController::CanRenewQuest(int index) const { return !Candidates(activeQuests.at(index)->tier).empty(); }

void QuestController::RenewQuest(int index) {
    Quest*& slot = activeQuests.at(index);
    // Drawn up while the old quest is still active, which keeps it off the list. The slot is a
    // reference, so the assignment below changes activeQuests itself.
    const std::vector<Quest*> candidates = Candidates(slot->tier);
    if (candidates.empty()) return;
    slot->Deactive();
    slot = Random::Pick(candidates);
    slot->Active();
    slot->Register();
}

bool QuestController::ClaimState() const { return Preferences::Instance().GetInt(kRewardStateKey) == 1; }

void QuestController::SetClaimState(bool opened) { Preferences::Instance().SetInt(kRewardStateKey, opened ? 1 : 0); }

// A level has ended, or a little later been won. By the next frame every quest has heard the same message.
void QuestController::Handle(const Message& /*message*/) {
    AfterReal(0, [this] { SaveActiveQuests(); });
}

void QuestController::OnApplicationPause(bool paused) {
    if (paused) SaveActiveQuests();
}

void QuestController::LoadFromJson() {
    for (const auto& quest : registerQuests) quest->LoadFromJson();
}

// Covers the whole catalogue, so a quit in the middle of SetUp's frame-by-frame writing still
// stores the files it had not reached.
void QuestController::SaveToJson() {
    for (const auto& quest : registerQuests) quest->SaveToJson();
}

void QuestController::SaveActiveQuests() {
    for (Quest* quest : activeQuests) quest->SaveToJson();
}

}  // namespace zestora
