/*
 * Keeps the map from names to nodes that the builder fills and other code searches, and passes two
 * events of the level on to the machines and clocks.
 */
#include "stations/kitchen/Kitchen.h"

#include "engine/scene/Find.h"
#include "stations/base/Machine.h"
#include "stations/base/MachineClockController.h"

namespace zestora {

Node* Kitchen::FindPiece(std::string_view name) const {
    const auto found = pieces.find(name);
    return found == pieces.end() ? nullptr : found->second;
}

Node& Kitchen::AddPiece(Node& parent, const std::string& name, Vec2 at) {
    Node& node = parent.AddChild(name, at);
    // A second piece of the same name takes over the entry; the earlier node stays under its
    // parent but can no longer be found by name.
    pieces[name] = &node;
    return node;
}

void Kitchen::OnSecondChance() {
    for (Machine* machine : FindAll<Machine>()) machine->CookAgain();
}

void Kitchen::OnAntiOvercookActive() {
    for (MachineClockController* clock : FindAll<MachineClockController>()) {
        if (clock->IsInRedFire()) clock->HideClock(true);
    }
}

}  // namespace zestora
