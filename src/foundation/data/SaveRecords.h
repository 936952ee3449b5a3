// The small records that a save is made of. Their field names are the keys of the stored JSON.
#pragma once

#include <string>
#include <vector>

#include "foundation/config/ItemType.h"

namespace zestora {

class RecordIo;

struct ItemState {
    ItemType id = ItemType::None;
    int quantity = 0;
    bool hasClaimFree = false;

    void Fields(RecordIo& io);
};

// So many of one thing: an item, or one of the currencies of Reward.h.
struct Items {
    int itemId = 0;
    int itemQuantity = 0;

    bool operator==(const Items&) const = default;
    void Fields(RecordIo& io);
};

// How far a machine or an ingredient is upgraded, and the delivery under way.
struct UpgradeState {
    int id = 0;
    int level = 0;
    int timeStamp = 0;  // start of the delivery
    bool isUpgrading = false;

    void Fields(RecordIo& io);
};
using MachineState = UpgradeState;
using IngredientState = UpgradeState;

struct LevelState {
    int chapterId = 0;
    int id = 0;
    int level = 0;  // wins, 0 to 3

    void Fields(RecordIo& io);
};

struct AchivementData {
    std::string id;
    int CurrentValue = 0;
    int idDone = 0;  // tiers claimed

    void Fields(RecordIo& io);
};

struct AchivementDatas {
    std::vector<AchivementData> ListAchivementData;

    void Fields(RecordIo& io);
};

struct BattlePassClaimedData {
    int BPLevel = 0;
    bool IsClaimedVIP = false;
    bool IsClaimedFree = false;

    void Fields(RecordIo& io);
};

// What has been claimed of one zone's gold pass.
struct BattlePassData {
    int BPLevel = 0;
    int BPEXP = 0;
    bool IsUnlockVIP = false;
    std::vector<BattlePassClaimedData> ClaimedDatas;

    void Fields(RecordIo& io);
};

}  // namespace zestora
