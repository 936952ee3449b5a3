/*
 * Hides the plates beyond those owned, and sets the plates of levels 1 and 2 on fixed points, once
 * each in Awake.
 */
#include "stations/display/PlateArrangement.h"

#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/ShowFirst.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

void PlateLevelController::Awake() { ShowFirst(plates, OwnedUnits(machineId, isEvent)); }

void AlignPlatePosition::Awake() {
    const int level = RestaurantStore::For(false).GetMachineLevel(id);
    // These two levels need three points in positionList, and one or two plates in servePlates.
    // Other levels move nothing.
    if (level == 1) servePlates[0]->GetNode().At(positionList[0]);
    if (level == 2) {
        servePlates[0]->GetNode().At(positionList[1]);
        servePlates[1]->GetNode().At(positionList[2]);
    }
}

}  // namespace zestora
