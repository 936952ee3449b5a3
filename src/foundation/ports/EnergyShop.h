// The buy-energy pop-up, for a level's Replay button. Present in every scene.
#pragma once

#include "engine/core/Signal.h"

namespace zestora {

class EnergyShop {
public:
    virtual ~EnergyShop() = default;
    virtual void OpenEnergyPanel(Callback onBuy) = 0;
};

}  // namespace zestora
