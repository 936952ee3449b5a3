// Where Replay sends a player who has no energy.
#pragma once

namespace zestora {

class EnergyShop {
public:
    virtual ~EnergyShop() = default;

    virtual void OpenEnergyShop() = 0;
};

}  // namespace zestora
