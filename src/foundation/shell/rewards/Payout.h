// Paying a reward so that the player sees where it goes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/kit/Reward.h"

namespace zestora {

// Adds the entries to the save in memory; the caller saves. In the main menu they also fly from the world position
// `from` to their places on the HUD.
void PayWithFlights(const std::vector<RewardEntry>& entries, Vec3 from = {});

// A reward that has been earned is kept in the save in memory for as long as it is being presented, and released when
// it is paid or handed on. The caller saves.
void KeepUnclaimed(const std::vector<RewardEntry>& entries);
void ReleaseUnclaimed(const std::vector<RewardEntry>& entries);
// Pays, and saves, what was still kept when its scene or the game ended.
void PayUnclaimedRewards();

}  // namespace zestora
