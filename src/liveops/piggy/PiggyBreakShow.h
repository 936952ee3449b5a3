// A mallet breaks the bought piggy bank open. It only shows: the rubies were granted with the purchase.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class PiggyBreakShow : public Panel {
public:
    PiggyBreakShow(int rubiesInside, double showSeconds) : rubies(rubiesInside), seconds(showSeconds) {}

private:
    void Build() override;
    void Start() override;

    int rubies;
    double seconds;
};

}  // namespace zestora
