// Four seconds of celebration after an upgrade: the truck rolls in with its new look and the chef cheers.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class Rig;

class TruckUpgradeShow : public Panel {
    void Build() override;
    void Start() override { Run(Celebrate()); }
    Task Celebrate();

    Rig* effectCar = nullptr;
    Rig* effectHuman = nullptr;
};

}  // namespace zestora
