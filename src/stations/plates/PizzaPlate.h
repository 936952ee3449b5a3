// The plate on which a pizza is built. A tap moves it into the oven; a quick second tap throws away one that the oven
// refuses.
#pragma once

#include <limits>

#include "stations/plates/ServePlateController.h"

namespace zestora {

class PizzaMachine;

class PizzaPlate final : public ServePlateController {
public:
    using ServePlateController::ServePlateController;

    PizzaMachine* pizzaMachine = nullptr;

    void OnSelect() override;

private:
    // An unbaked pizza is not for serving: the booster acts on the oven.
    void AutoServe() override {}
    bool PutIntoOven();

    double clickTimeStamp = -std::numeric_limits<double>::infinity();
};

}  // namespace zestora
