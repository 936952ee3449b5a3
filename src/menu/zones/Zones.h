// How the restaurants are grouped into zones, and which zone the menu shows.
#pragma once

#include <array>
#include <optional>

#include "engine/text/Language.h"
#include "foundation/kit/Reward.h"

namespace zestora::Zones {

constexpr int kCount = 3;
constexpr int kRestaurantsPerZone = 4;  // the last zone has one more, in place of the way to a next zone
constexpr std::array<int, kCount> unlockKeyInZone{0, 125, 265};  // keys collected before the zone
constexpr std::array<int, kCount> totalKeyInZone{125, 140, 205};

constexpr int FirstRestaurant(int zone) { return zone * kRestaurantsPerZone + 1; }
int Of(int restaurant);
Phrase Name(int zone);

// The zone that the menu shows. The first call after an install or a sign-in works it out from the progress.
int Current();
// Reloads the menu on that zone, with no restaurant open. Going where the way on leads starts a new gold pass.
void TravelTo(int zone);
// Where the current zone's last card leads; nothing while the way is still closed.
std::optional<int> Next();

// Enough keys are collected and the restaurant before it is completed.
bool IsRestaurantOpen(int restaurant);
// The rubies and unlimited energy for completing a restaurant, which grow from zone to zone.
Reward MilestoneReward(int restaurant);

}  // namespace zestora::Zones
