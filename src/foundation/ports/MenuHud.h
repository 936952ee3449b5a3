// The main menu's counters, as rewards need them. Present only while the menu is loaded. Nothing here changes a
// stored value: start a fly-in first and add the amount right after. Positions are world positions.
#pragma once

#include "engine/core/Math.h"

namespace zestora {

class MenuHud {
public:
    virtual ~MenuHud() = default;

    virtual void IncreaseCoin(Vec3 spawnPos, int totalGold) = 0;
    virtual void IncreaseGem(Vec3 spawnPos, int totalGem) = 0;
    // Before unlimited energy is added, and after.
    virtual void StopEnergyTimers() = 0;
    virtual void PlayUnlimitedEnergyEffect() = 0;
    // Where items and avatar frames fly to.
    virtual Vec3 ShopIconPosition() const = 0;
    virtual Vec3 AvatarPosition() const = 0;
};

}  // namespace zestora
