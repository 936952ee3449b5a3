// An oven that bakes the dish built on its pizza plate, and serves it straight to a customer.
#pragma once

#include "stations/base/BurningMachine.h"

namespace zestora {

class PizzaMachine : public BurningMachine {
public:
    std::vector<int> cookableFoodIds;  // in the order of the dishes that its animation was given
    int activeFoodId = 0;              // the plate sets it before it asks for a fill

    bool FillIngredent() override;
    // The pizza is done again, even a burned one, with its whole burn countdown ahead.
    void BackToWorkingStatus();

private:
    void Start() override;
    void WhileCompleted() override;
    bool Collect() override;
    void ReportBurn() override;
    int HeldFoodId() const override { return activeFoodId; }
};

}  // namespace zestora
