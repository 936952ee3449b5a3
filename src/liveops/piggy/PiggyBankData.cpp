/*
 * Reads the packaged tiers and rejects a table that the rest of the piggy bank could not work
 * with.
 */
#include "liveops/piggy/PiggyBankData.h"

#include "platform/storage/Record.h"

namespace zestora {

void PiggyBank::Fields(RecordIo& io) {
    io("bonusValue", bonusValue);
    io("minValue", minValue);
    io("maxValue", maxValue);
}

void PiggyBank::Validate() const {
    Require(bonusValue > 0, "bonusValue is not above zero");
    // Together these keep maxValue at 1 or more, so the bars can divide by it.
    Require(minValue > 0 && minValue <= maxValue, "minValue is not between 1 and maxValue");
}

void PiggyBankData::Fields(RecordIo& io) { io("piggyBanks", piggyBanks); }

void PiggyBankData::Validate() const {
    // PiggyBankSavings indexes the rows from 0 to 9 without a check of its own.
    Require(piggyBanks.size() >= kPiggyBankTiers, "there are fewer than ten tiers");
}

}  // namespace zestora
