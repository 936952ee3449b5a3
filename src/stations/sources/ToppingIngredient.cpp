/*
 * Adds a topping to the first active plate that accepts it, and otherwise hints at what has to
 * come first.
 */
#include "stations/sources/ToppingIngredient.h"

#include "stations/plates/ServePlateController.h"
#include "stations/sources/IngredientHolder.h"

namespace zestora {

void ToppingIngredient::Give() {
    bool wasRefused = false;
    for (ServePlateController* plate : plates) {
        if (!plate->IsActive()) continue;
        if (plate->AddIngredient(IngredientId())) return;
        wasRefused = true;
    }
    // With no active plate nothing was refused, so there is no hint.
    if (!wasRefused) return;
    if (priorityIngredient.empty()) HintAtPlates();
    for (ToppingIngredient* topping : priorityIngredient) topping->CookingWarning();
}

void ToppingIngredient::HintAtPlates() {
    for (ServePlateController* plate : plates) {
        if (!plate->IsActive()) continue;
        // The first active plate decides: an empty one hops itself, a filled one makes the
        // ingredient holder hop.
        if (!plate->ActiveFood()) return plate->Pulse();
        if (ingredientHolder) return ingredientHolder->Pulse();
    }
}

}  // namespace zestora
