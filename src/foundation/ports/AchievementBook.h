// What the save needs of the achievements.
#pragma once

#include "foundation/data/SaveRecords.h"

namespace zestora {

class AchievementBook {
public:
    virtual ~AchievementBook() = default;

    // Reads the table of achievements. Runs before a save is made or migrated.
    virtual void LoadDefaultAchievement() = 0;
    // One entry without progress for each row of the table.
    virtual AchivementDatas GetDefaultAchievement() = 0;
    // Every change of the gold, with the new total.
    virtual void OnEarnCoin(int amount) = 0;
};

}  // namespace zestora
