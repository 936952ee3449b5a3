/*
 * Ties the class thresholds, ad limits and interstitial conditions to their names in the document,
 * and refuses a document whose lists are too short for the player classes.
 */
#include "foundation/config/PlayerClassifyData.h"

#include "platform/storage/Record.h"

namespace zestora {

// The quoted names belong to the document format, so they must stay as they are when a member is
// renamed.
void AdsSetting::Fields(RecordIo& io) {
    io("adsName", adsName);
    io("adsQuota", adsQuota);
    io("adsCooldown", adsCooldown);
}

void AdsSettings::Fields(RecordIo& io) { io("adsSettings", adsSettings); }

void AdsFullCondition::Fields(RecordIo& io) {
    io("Chap", Chap);
    io("Level", Level);
    io("PauseCount", PauseCount);
    io("FailCount", FailCount);
    io("WinCount", WinCount);
    io("TimeCheck", TimeCheck);
}

void PlayerClassifyData::Fields(RecordIo& io) {
    io("moneyThresholds", moneyThresholds);
    io("keyThresholds", keyThresholds);
    io("adsSettingsCollection", adsSettingsCollection);
    io("adsFullConditions", adsFullConditions);
    io("winCoinCoefficient", winCoinCoefficient);
}

void PlayerClassifyData::Validate() const {
    Require(moneyThresholds.size() >= 2 && keyThresholds.size() >= 2,
            "moneyThresholds and keyThresholds need two entries each");
    // Both lists start out empty, so a record that leaves them unfilled fails here. Longer lists
    // pass.
    Require(
        std::ssize(adsSettingsCollection) >= kPlayerClassCount && std::ssize(adsFullConditions) >= kPlayerClassCount,
        "adsSettingsCollection and adsFullConditions need an entry for each of the six classes");
}

}  // namespace zestora
