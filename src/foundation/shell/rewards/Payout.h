// Paying a reward so that the player sees where it goes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/kit/Reward.h"

namespace zestora {

// Adds the entries to the save in memory; the caller saves. In the main menu they also fly from the world position
// `from` to their places on the HUD.
void PayWithFlights(const std::vector<RewardEntry>& entries, Vec3 from = {});

// Pays, and saves, what a reward pop-up still held when its scene or the game ended.
void PayUnclaimedRewards();

}  // namespace zestora
