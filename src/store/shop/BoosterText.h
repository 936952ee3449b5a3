// What a booster does, in a sentence, wherever it is sold or introduced.
#pragma once

#include "engine/text/Language.h"
#include "foundation/config/ItemType.h"

namespace zestora {

Phrase BoosterText(ItemType item);

}  // namespace zestora
