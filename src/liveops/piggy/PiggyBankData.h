// The packaged table of the piggy bank's tiers. Each purchase moves the player one tier up.
#pragma once

#include <vector>

namespace zestora {

class RecordIo;

inline constexpr int kPiggyBankTiers = 10;

struct PiggyBank {
    int bonusValue = 24;  // rubies for each won level, before the random spread
    int minValue = 0;     // from this many on, the bank can be bought
    int maxValue = 120;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct PiggyBankData {
    std::vector<PiggyBank> piggyBanks;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
