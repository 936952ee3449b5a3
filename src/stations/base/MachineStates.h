// The states of a cooking station.
#pragma once

namespace zestora {

enum class MachineStates {
    Standby,    // empty; the only state in which it takes an ingredient
    Working,    // cooking
    Completed,  // the food is done, and waits
    Burned,     // the food waits to be thrown away
};

}  // namespace zestora
