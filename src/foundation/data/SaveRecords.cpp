/*
 * Lists the fields of the save records for a RecordIo, one call per field, each under its key in
 * the stored JSON. The odd spellings are therefore part of the save format: a changed key no
 * longer matches the saves already written.
 */
#include "foundation/data/SaveRecords.h"

#include "platform/storage/Record.h"

namespace zestora {

void ItemState::Fields(RecordIo& io) {
    io("id", id);
    io("quantity", quantity);
    io("hasClaimFree", hasClaimFree);
}

void Items::Fields(RecordIo& io) {
    io("itemId", itemId);
    io("itemQuantity", itemQuantity);
}

// MachineState and IngredientState are aliases of this type, so one list of keys serves both.
void UpgradeState::Fields(RecordIo& io) {
    io("id", id);
    io("level", level);
    io("timeStamp", timeStamp);
    io("isUpgrading", isUpgrading);
}

void LevelState::Fields(RecordIo& io) {
    io("chapterId", chapterId);
    io("id", id);
    io("level", level);
}

void AchivementData::Fields(RecordIo& io) {
    io("id", id);
    io("CurrentValue", CurrentValue);
    io("idDone", idDone);
}

void AchivementDatas::Fields(RecordIo& io) { io("ListAchivementData", ListAchivementData); }

void BattlePassClaimedData::Fields(RecordIo& io) {
    io("BPLevel", BPLevel);
    io("IsClaimedVIP", IsClaimedVIP);
    io("IsClaimedFree", IsClaimedFree);
}

void BattlePassData::Fields(RecordIo& io) {
    io("BPLevel", BPLevel);
    io("BPEXP", BPEXP);
    io("IsUnlockVIP", IsUnlockVIP);
    io("ClaimedDatas", ClaimedDatas);
}

}  // namespace zestora
