// What the achievements hear of a level.
#pragma once

#include <vector>

#include "foundation/config/ItemType.h"

namespace zestora {

class LevelAchievements {
public:
    virtual ~LevelAchievements() = default;

    virtual void OnServeFood(int foodId) = 0;
    // Every customer who leaves a seat, served or not.
    virtual void OnCustomerServed() = 0;
    virtual void OnDoCombo(int combo) = 0;
    // Neither of these is called for an event level.
    virtual void OnLevelWon(int chapter, const std::vector<ItemType>& usedItems) = 0;
    virtual void OnLevelLost() = 0;
};

}  // namespace zestora
