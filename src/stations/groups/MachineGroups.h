// Several units of one machine. A group shows as many of them as the player owns, and may take the taps for all.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

class Machine;

class MultiMachineController : public Component {
public:
    explicit MultiMachineController(std::vector<Machine*> units) : machines(std::move(units)) {}

    // Takes from the first unit that has something to give, asking as many of them as the machine has levels.
    bool ServeFood();

    const std::vector<Machine*>& Machines() const { return machines; }

protected:
    void Awake() override;
    virtual int ShownUnits() const;

private:
    std::vector<Machine*> machines;
    int machineLevel = 1;
};

// Each unit has a plate of its own, which is shown with it.
class MultiMisoMachine final : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

private:
    void Awake() override;
};

// The taps of a drinks machine, which pour whether or not the machine is unlocked.
class MultiWaterMachine final : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

private:
    int ShownUnits() const override;
};

}  // namespace zestora
