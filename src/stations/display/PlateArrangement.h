// How many plates of a row are on the worktop, and where they stand. Both are settled when the kitchen is built.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class ServePlateController;

// Shows as many plates as the player owns, and none while their machine is locked.
class PlateLevelController final : public Component {
public:
    PlateLevelController(int plateMachineId, std::vector<ServePlateController*> row, bool isEventKitchen)
        : machineId(plateMachineId), plates(std::move(row)), isEvent(isEventKitchen) {}

private:
    void Awake() override;

    int machineId;
    std::vector<ServePlateController*> plates;
    bool isEvent;
};

// The one plate of level 1 stands at the first of three points, and the two of level 2 at the others.
// At level 3 they stay where they were placed.
class AlignPlatePosition final : public Component {
public:
    AlignPlatePosition(int machineId, std::vector<ServePlateController*> row, std::vector<Vec2> points)
        : id(machineId), servePlates(std::move(row)), positionList(std::move(points)) {}

private:
    void Awake() override;

    int id;
    std::vector<ServePlateController*> servePlates;
    std::vector<Vec2> positionList;
};

}  // namespace zestora
