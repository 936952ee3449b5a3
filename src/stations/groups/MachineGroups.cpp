/*
 * On waking, a group looks up its machine's level and shows as many units as ShownUnits answers,
 * which the drinks group overrides. A tap is offered to one unit after another until one serves.
 * The first unit speaks for the whole group, so the list must not be empty.
 */
#include "stations/groups/MachineGroups.h"

#include <algorithm>

#include "foundation/data/RestaurantStore.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/Machine.h"
#include "stations/base/ShowFirst.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

void MultiMachineController::Awake() {
    const Machine& first = *machines.front();
    machineLevel = RestaurantStore::For(first.isEvent).GetMachineLevel(first.id);
    ShowFirst(machines, ShownUnits());
}

int MultiMachineController::ShownUnits() const { return OwnedUnits(machines.front()->id, machines.front()->isEvent); }

bool MultiMachineController::ServeFood() {
    // Cut to the number of units, so that the range ends inside the list: level 3 with 2 units
    // asks 2.
    const auto asked = std::min<std::size_t>(machineLevel, machines.size());
    return std::any_of(machines.begin(), machines.begin() + asked, [](Machine* unit) { return unit->ServeFood(); });
}

void MultiMisoMachine::Awake() {
    // Goes first, because the plates follow the active state that it gives the units.
    MultiMachineController::Awake();
    for (const Machine* unit : Machines()) ShowFirst(unit->plates, unit->GetNode().IsActiveSelf() ? 1 : 0);
}

int MultiWaterMachine::ShownUnits() const {
    const Machine& first = *Machines().front();
    return RestaurantStore::For(first.isEvent).GetMachineCount(first.id);
}

}  // namespace zestora
