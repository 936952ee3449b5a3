// The kinds of hint that the catalogue can name.
#pragma once

#include <memory>

#include "tutorials/hints/GameEvent.h"

namespace zestora {

// Null for an unknown kind.
std::unique_ptr<GameEvent> MakeHint(HintEntry entry);

}  // namespace zestora
