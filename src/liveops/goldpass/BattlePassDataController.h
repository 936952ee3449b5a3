// The gold pass of the current zone: forty levels that stars raise, each with a free reward and one for those who
// bought the pass. The claims live in the save; GoldPassGate says when the pass is open.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ports/GoldPassStartUp.h"
#include "liveops/goldpass/GoldPassTables.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class BattlePassDataController : public Component, public GoldPassStartUp, public Singleton<BattlePassDataController> {
public:
    static constexpr int MAX_BPLEVEL = 40;
    // The Halloween season, on the local clock.
    static constexpr std::chrono::sys_days StartDate{std::chrono::year(2021) / 10 / 25};
    static constexpr std::chrono::sys_days EndDate{std::chrono::year(2021) / 11 / 8};

    void LoadDataGoldPass() override { LoadDataDefault(); }
    // Reads the current zone's tables, unless they are the ones in use.
    void LoadDataDefault();
    const std::vector<BattlePassLevelData>& Levels() const { return levels; }
    // Null for a level that the table lacks.
    const BattlePassLevelData* GetBattlePassLevelData(int level) const;
    const std::vector<BattlePassElementData>& Rows() const { return rows; }

    // Does nothing, and says so, while the pass is not open.
    bool AddStar();
    int Stars() const;
    int StarsNeeded() const;
    // Turns a full count of stars into the next level, and gives the level.
    int LevelGoldPass();

    std::string ProductId() const;
    bool IsBought() const;
    // Marks the pass that this product stands for as bought. Other products are ignored.
    void GrantProduct(const std::string& productId);

    bool IsClaimedBPE(int level, BPType type) const;
    // The level is reached, the track is open and its reward is still there.
    bool CanClaim(const BattlePassElementData& row, BPType type) const;
    bool CanClaimEither(const BattlePassElementData& row) const;
    // Some reward waits, on either track.
    bool CheckCanClaimBPE() const;
    // Records the claim and opens the reward pop-up. Ask CanClaim first.
    void AddClaimBPE(const BattlePassElementData& row, BPType type);

    Signal<> onLevelGained;

private:
    void SaveData();

    int loadedTables = 0;  // their number, from 1
    std::vector<BattlePassLevelData> levels;
    std::vector<BattlePassElementData> rows;
    SaveFile copy{"goldpass.dat"};
};

}  // namespace zestora
