// What is drawn behind a station's units: its one shared picture, and a lock on each place that is not yet owned.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zestora {

struct KitchenStation;

class StationBase : public Component {
public:
    // The entry must outlive it.
    StationBase(const KitchenStation& entry, bool isEventKitchen) : station(entry), isEvent(isEventKitchen) {}

    // Empty when there is none.
    virtual std::string Drawing() const;

protected:
    const KitchenStation& station;
    const bool isEvent;

private:
    void Awake() override;
};

// A grill, with a lock on each sausage or steak place that is still to be bought.
class GrillMachineController final : public StationBase {
public:
    using StationBase::StationBase;
};

// An oven, with a lock on each shelf that is still to be bought.
class CroissantMachineSpriteController final : public StationBase {
public:
    using StationBase::StationBase;
};

// A griddle that is drawn by its number of places, and not at all while it is locked.
class CrepeMachineSpriteController final : public StationBase {
public:
    using StationBase::StationBase;
    std::string Drawing() const override;
};

}  // namespace zestora
