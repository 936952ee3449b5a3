// Which of a level's waves is played, and whether a kitchen can serve it.
#pragma once

#include "level/orders/OrderFactory.h"

namespace zestora {

struct LevelData;

// Freshly drawn orders for the level's wave. A tutorial scene's own customers stand in for the last of a long level's.
std::vector<std::vector<int>> DrawOrders(const LevelData& level, const DishesByType& unlocked, bool isTut);

// The level itself when its wave keeps the rules. Otherwise the fault is logged, and a remote level gives way to the
// packaged one.
LevelData PlayableLevel(const LevelData& level, const DishesByType& unlocked);

}  // namespace zestora
