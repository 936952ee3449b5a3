// Every hint of the game.
#pragma once

#include <memory>
#include <vector>

#include "tutorials/hints/GameEvent.h"

namespace zestora {

using Hints = std::vector<std::unique_ptr<GameEvent>>;

// Those of assets/config/hints.json. An entry of an unknown kind, or with another's id, is logged and left out.
Hints LoadListedHints();
// One for each dish of each kitchen.
Hints LoadDishHints();

}  // namespace zestora
