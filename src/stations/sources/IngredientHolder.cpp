/*
 * Plays the take sound, then offers the ingredient to its active machines in list order until one
 * accepts it.
 */
#include "stations/sources/IngredientHolder.h"

#include "foundation/shell/AudioController.h"
#include "stations/base/Feedback.h"
#include "stations/base/Machine.h"

namespace zestora {

void IngredientHolder::Give() {
    PlaySfx(KitchenSfx::kTake);
    for (Machine* machine : machines) {
        if (machine->IsActive() && machine->FillIngredent()) return;
    }
}

}  // namespace zestora
