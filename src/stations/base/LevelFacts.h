// What every piece of a kitchen asks about the level in play.
#pragma once

#include "foundation/config/ItemType.h"

namespace zestora {

bool IsBoosterActive(ItemType booster);
// The booster rests during a lesson, whose steps ask the player to serve.
bool IsAutoServing();

// These read the event store when `isEvent` is set, otherwise the main save.
bool IsMachineUnlocked(int machineId, bool isEvent);
bool IsIngredientUnlocked(int ingredientId, bool isEvent);
// The machine's unit count, or 0 while it is locked.
int OwnedUnits(int machineId, bool isEvent);

}  // namespace zestora
