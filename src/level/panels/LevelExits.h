// The ways out of a level that has ended.
#pragma once

#include "store/ads/InterstitialPacing.h"

namespace zestora {

// Through an interstitial, when the ad service has one due.
void LeaveForMainMenu(InterstitialTrigger trigger);
// Spends one energy and plays the scene again. Without energy it opens the energy shop instead and gives false.
bool ReplayLevel();

}  // namespace zestora
