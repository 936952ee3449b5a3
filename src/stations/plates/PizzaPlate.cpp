/*
 * Moves a finished pizza from its plate into the oven, or into the bin on a quick second tap. The
 * oven is tried first on each tap, so a pizza is thrown away only when the oven has just refused
 * it.
 */
#include "stations/plates/PizzaPlate.h"

#include "engine/core/Time.h"
#include "foundation/shell/AudioController.h"
#include "level/food/Food.h"
#include "level/food/TrashBinController.h"
#include "stations/base/Feedback.h"
#include "stations/machines/PizzaMachine.h"

namespace zestora {

namespace {

constexpr double kDoubleTapSeconds = 0.25;

}  // namespace

void PizzaPlate::OnSelect() {
    // The time is noted even for an empty plate. Taps at 10.0 and 10.2 are 0.2 seconds apart and
    // count as double; the initial minus infinity keeps a first tap single.
    const double lastTap = std::exchange(clickTimeStamp, Time::Now());
    if (!ActiveFood()) return;
    if (PutIntoOven()) {
        PlaySfx(KitchenSfx::kServe);
        DisposeActiveFood();
    } else if (clickTimeStamp - lastTap < kDoubleTapSeconds) {
        TrashBinController::Instance().TossTrash(ActiveFood()->FoodId());
        DisposeActiveFood();
    } else {
        ActiveFood()->Pulse();
    }
}

bool PizzaPlate::PutIntoOven() {
    // FillIngredent reads activeFoodId, so the new id goes in first. On a refusal the old one
    // returns, since the oven may still hold that dish.
    const int baking = std::exchange(pizzaMachine->activeFoodId, ActiveFood()->FoodId());
    if (pizzaMachine->FillIngredent()) return true;
    pizzaMachine->activeFoodId = baking;
    return false;
}

}  // namespace zestora
