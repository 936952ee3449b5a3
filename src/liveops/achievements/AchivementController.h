// The achievements: long-term counters with three tiers each. The counters live in the save, and feeding one does not
// write it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"
#include "foundation/ports/AchievementBook.h"
#include "liveops/achievements/AchivementTable.h"

namespace zestora {

class AchivementController : public Component, public Singleton<AchivementController>, public AchievementBook {
public:
    void LoadDefaultAchievement() override;
    AchivementDatas GetDefaultAchievement() override;

    void OnServeFood(int foodId);
    // Every customer who leaves a seat, served or not.
    void OnCustomerServed() { AddAchivementProgress(AchivementID::Customers, 1); }
    void OnCollectLike() { AddAchivementProgress(AchivementID::Hearts, 1); }
    void OnDoCombo(int combo);
    void OnEarnCoin(int /*amount*/) override { AddAchivementProgress(AchivementID::GoldChanges, 1); }
    // Event levels call neither of these.
    void OnLevelWon(int chapter, const std::vector<ItemType>& usedItems);
    void OnLevelLost() { AddAchivementProgress(AchivementID::WinStreak, 0); }
    // A count of zero ends the win streak.
    void AddAchivementProgress(AchivementID id, int count);

    // The table's rows are the first that many achievements.
    int GetAchivementCount() const { return static_cast<int>(achivementDataDefaults.Achivement.size()); }
    // Adds the entry when the save lacks it. Ask afresh each time: the list may grow or be replaced.
    AchivementData& GetAchivementData(AchivementID id);
    int GetCurrentAchivementValue(AchivementID id) { return GetAchivementData(id).CurrentValue; }
    int TiersClaimed(AchivementID id);
    bool IsFinished(AchivementID id) { return TiersClaimed(id) == kAchievementTiers; }

    // These are for rows of the table. A finished achievement gives the values of its last tier.
    const AchivementDataDefault& GetAchivementDataDefault(AchivementID id) const;
    int GetAchivementTarget(AchivementID id) { return GetAchivementDataDefault(id).Target[Tier(id)]; }
    int GetAchivementReward(AchivementID id) { return GetAchivementDataDefault(id).Reward[Tier(id)]; }
    bool IsClaimable(AchivementID id);
    bool CheckAchivementNotification();

private:
    void OnWinUseItems(const std::vector<ItemType>& items);
    void CheckAchivementWinAllChapter(int restaurant);
    int Tier(AchivementID id);

    AchivementDataDefaults achivementDataDefaults;
};

}  // namespace zestora
