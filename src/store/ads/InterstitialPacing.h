// Spaces interstitials out: none in the first levels, then one per so many pauses, wins or losses, and never two
// close together. It starts afresh with every run. Times are game seconds.
#pragma once

#include <array>

#include "foundation/config/PlayerClassifyData.h"

namespace zestora {

enum class InterstitialTrigger { Pause, Win, Fail };

class InterstitialPacing {
public:
    // Counts the trigger, and tells whether an interstitial is due.
    bool OnTrigger(int chapter, int level, InterstitialTrigger trigger, double now);
    void ResetCounts() { counts = {}; }
    void RestartWindow(double now) { lastAttempt = now; }

    AdsFullCondition condition;

private:
    std::array<int, 3> counts{};  // by trigger
    double lastAttempt = -1000;
};

}  // namespace zestora
