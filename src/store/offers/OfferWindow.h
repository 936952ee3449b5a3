// The time for which an offer runs.
#pragma once

#include <algorithm>

#include "foundation/data/TimeStamps.h"

namespace zestora {

struct OfferWindow {
    double start = 0;  // universal-time stamp
    double lifeTime = 0;

    // Negative once it is over. A start that lies ahead, through rounding or a clock set back, adds no time.
    double SecondsLeft() const { return lifeTime - std::max(0.0, UtcStamp() - start); }
    bool IsLive() const { return SecondsLeft() > 0; }
};

}  // namespace zestora
