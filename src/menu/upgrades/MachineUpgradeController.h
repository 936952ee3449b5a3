// The machine tab. It differs from the ingredient tab only in the walkthroughs that it starts.
#pragma once

#include "menu/upgrades/UpgradeController.h"

namespace zestora {

class MachineUpgradeController : public UpgradeController {
public:
    MachineUpgradeController() : UpgradeController(UpgradeKind::Machine) {}

    void SelectMachine(int machineId);

private:
    void OnOpened() override;
    void OnDeliveryStarted(const UpgradeItem& item) override;
};

}  // namespace zestora
