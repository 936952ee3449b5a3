/*
 * Holds up to three skewers, each in its own slot of yakiFoods, where null marks a free slot. The
 * grill fills all the free slots that its level allows in one call, while a tap or the booster
 * takes one skewer at a time. Portions counts the filled slots, which is also how StoreCookedFood
 * learns whether it added anything.
 */
#include "stations/plates/YakitoriServePlateController.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"

namespace zestora {

void YakitoriServePlateController::Start() {
    ServePlateController::Start();
    GetNode().SetActive(IsIngredientUnlocked(foodId, isEvent));
}

bool YakitoriServePlateController::StoreCookedFood(int id) {
    // The main save decides, on event levels too.
    const auto slots = std::min<std::size_t>(RestaurantStore::For(false).GetMachineLevel(idMachine), yakiFoods.size());
    const int before = Portions();
    // With three slots in yakiFoods, level 1 uses place 2, level 2 uses places 1 and 3, and level
    // 3 uses 0, 2 and 4. Higher levels are capped at three skewers.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (yakiFoods[slot]) continue;
        // The skewers lie on every other place, centred on the middle one.
        Node& place = *spawnPosition[yakiFoods.size() - slots + 2 * slot];
        yakiFoods[slot] = FoodFactory::Instance().SpawnFoodById(id, place);
        // A spawn can fail; the slot then stays null and a later batch can fill it.
        if (yakiFoods[slot]) yakiFoods[slot]->Pulse();
    }
    return Portions() > before;
}

void YakitoriServePlateController::ServeFood() {
    // The predicate itself serves: OnClick hands the skewer over, and the search stops at the
    // first success. A refused skewer stays and the next one is tried.
    const auto served = std::ranges::find_if(yakiFoods, [](Food* skewer) { return skewer && skewer->OnClick(); });
    if (served == yakiFoods.end()) return;
    *served = nullptr;
    PlaySfx(KitchenSfx::kServe);
}

void YakitoriServePlateController::AutoServe() {
    const auto isWanted = [](Food* skewer) {
        return skewer && CustomerFactory::Instance().CheckFood(skewer->FoodId());
    };
    // Checked first, so that the effect below does not play when no customer wants a skewer.
    if (std::ranges::none_of(yakiFoods, isWanted)) return;
    ServeFood();
    ShowAutoServeEffect(GetNode());
}

int YakitoriServePlateController::Portions() const {
    return static_cast<int>(yakiFoods.size() - std::ranges::count(yakiFoods, nullptr));
}

}  // namespace zestora
