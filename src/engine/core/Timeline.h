// The state behind Time and Clock. Game code reads those; only the engine and the playtest driver come here.
#pragma once

#include "engine/core/Time.h"

namespace zestora {

struct Timeline {
    void Advance(double realSeconds);

    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    long frame = 0;
    // How far a virtual wall clock has moved from its start.
    std::chrono::microseconds wallElapsed{0};
};

}  // namespace zestora
