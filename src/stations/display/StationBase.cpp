/*
 * Builds a station's backdrop in Awake: one sprite from the virtual Drawing, then a lock sign at
 * each unit place that is not owned, if the entry names a lock picture.
 */
#include "stations/display/StationBase.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/base/LevelFacts.h"
#include "stations/kitchen/KitchenData.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

void StationBase::Awake() {
    GetNode().AddChild(station.name + "Base", station.baseAt).Add<Sprite>(Drawing());
    if (station.lock.empty()) return;
    const std::string sign = PictureAt(station.lock, RestaurantStore::For(isEvent).GetMachineLevel(station.machineId));
    // Owned units fill the places from the front: with 1 owned of 3, the locks go on indexes 1 and
    // 2.
    for (std::size_t index = OwnedUnits(station.machineId, isEvent); index < station.units.size(); ++index) {
        GetNode().AddChild(station.units[index].name + "Lock", station.units[index].at).Add<Sprite>(sign);
    }
}

std::string StationBase::Drawing() const {
    return PictureAt(station.base, RestaurantStore::For(isEvent).GetMachineLevel(station.machineId));
}

std::string CrepeMachineSpriteController::Drawing() const {
    // OwnedUnits gives 0 while the machine is locked, which leaves the drawing empty.
    const int places = OwnedUnits(station.machineId, isEvent);
    return places > 0 ? PictureAt(station.base, places) : std::string();
}

}  // namespace zestora
