// The kitchen's trash bin, which takes the food that the player throws away.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Rig;

class TrashBinController : public Component, public Singleton<TrashBinController> {
public:
    void TossTrash(int foodId);

private:
    void Awake() override;
    void ReportViolation();

    Rig* rig = nullptr;
    double tossTimeStamp = 0;
};

}  // namespace zestora
