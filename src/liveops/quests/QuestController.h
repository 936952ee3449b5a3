// The daily quests: keeps a set of three, one of each tier, and draws a new set at the first start after twelve hours.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ports/StartUpPorts.h"
#include "liveops/quests/Quest.h"

namespace zestora {

class QuestController : public Component,
                        public Singleton<QuestController>,
                        public QuestsStartUp,
                        public IMessageHandle {
public:
    static constexpr int kUnlockLevel = 14;  // of the first restaurant

    static bool IsQuestUnlocked();
    // Sets the quests up, the first time it finds them unlocked. The set is there a moment later.
    void InitiateQuest() override;
    bool HasInit() const { return hasInit; }

    const std::vector<std::unique_ptr<Quest>>& Catalogue() const { return registerQuests; }
    // By slot.
    const std::vector<Quest*>& ActiveQuests() const { return activeQuests; }
    bool HasClaimableQuest() const;
    bool HasUncompletedQuest() const;
    int ClaimedCount() const;
    // Below zero once the set is due for renewal. A clock set back adds no time.
    int SecondsLeft() const;

    void ClaimQuest(int index);
    // False when the catalogue has no other quest for that slot.
    bool CanRenewQuest(int index) const;
    void RenewQuest(int index);

    // The chest of this set has been opened.
    bool ClaimState() const;
    void SetClaimState(bool opened);

    bool newQuestActived = false;  // the player has not looked at the set since it was drawn

private:
    void Awake() override;
    void Handle(const Message& message) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveToJson(); }

    Task SetUp();
    void BeginNewSet();
    bool KeepOneQuestOf(int tier);
    // The quests of that tier outside the set that may be drawn now.
    std::vector<Quest*> Candidates(int tier) const;
    void LoadFromJson();
    void SaveToJson();
    void SaveActiveQuests();

    std::vector<std::unique_ptr<Quest>> registerQuests;
    std::vector<Quest*> activeQuests;
    bool hasInit = false;
};

}  // namespace zestora
