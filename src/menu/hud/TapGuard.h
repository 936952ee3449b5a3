// Turns away a tap that comes too soon after the last one it let through.
#pragma once

#include <optional>

#include "engine/core/Time.h"

namespace zestora {

class TapGuard {
public:
    bool Accept(double gameSeconds) {
        if (clickTimeStamp && Time::Now() - *clickTimeStamp < gameSeconds) return false;
        clickTimeStamp = Time::Now();
        return true;
    }

private:
    std::optional<double> clickTimeStamp;
};

}  // namespace zestora
