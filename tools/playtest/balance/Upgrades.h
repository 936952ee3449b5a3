// The kitchen that a player owns at each level, and the prices that make it so.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/LevelData.h"
#include "foundation/config/RestaurantData.h"

namespace zestora {

struct Upgrade {
    int id = 0;
    int level = 0;  // that it leads to
    bool isMachine = false;
};
using Upgrades = std::vector<Upgrade>;

// The least gold that the wins which bring the level's key can pay.
int KeyGold(const LevelData& level);

// The steps of the recommended path that the key gold of the earlier levels pays for. Nothing is carried over from
// another restaurant, and events have no upgrades.
Upgrades OwnedUpgrades(const RestaurantData& restaurant, std::span<const LevelData> earlierLevels);

// Every upgrade in the order in which it is worth buying, or only those that are due before a level.
Upgrades RecommendedPath(const RestaurantData& restaurant);
Upgrades DueBefore(const RestaurantData& restaurant, int levelId);

// Writes that path into the record, with prices that together come to `budget` and experience to match. `fixed` holds
// the prices that are set by hand, by "<id>_<level>".
void SetPrices(RestaurantData& restaurant, int budget, const std::map<std::string, int>& fixed);

}  // namespace zestora
