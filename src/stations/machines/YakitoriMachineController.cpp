/*
 * Grills a batch and moves it to the plates without waiting for a tap, with the machine's level as
 * the limit on the portions shown.
 */
#include "stations/machines/YakitoriMachineController.h"

#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "stations/base/Feedback.h"
#include "stations/base/MachineAnimationController.h"

namespace zestora {

void YakitoriMachineController::Start() {
    Machine::Start();
    animationController->LimitPortions(Store().GetMachineLevel(id));
}

void YakitoriMachineController::OnCooked() {
    Show(MachineStates::Completed);
    PlaySfx(KitchenSfx::kComplete);
}

void YakitoriMachineController::WhileCompleted() {
    StoreOnEveryPlate();
    // Clear follows in the same call, so the batch does not wait for slots that are still taken.
    Clear();
}

}  // namespace zestora
