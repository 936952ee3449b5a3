// A platter with a slot for one skewer per level of its grill. A tap serves the first.
#pragma once

#include <array>
#include <vector>

#include "stations/plates/ServePlateController.h"

namespace zestora {

class YakitoriServePlateController final : public ServePlateController {
public:
    using ServePlateController::ServePlateController;

    int foodId = 0;  // the platter is hidden while this ingredient is locked
    int idMachine = 0;
    bool isEvent = false;
    std::vector<Node*> spawnPosition;  // five places, from left to right

    // Fills every free slot. False when there was none.
    bool StoreCookedFood(int id) override;
    void ServeFood() override;
    void OnSelect() override { ServeFood(); }
    int Portions() const override;

private:
    void Start() override;
    void AutoServe() override;

    std::array<Food*, 3> yakiFoods{};
};

}  // namespace zestora
