// What the shop needs of the tutorials: a hand that points at a booster's free sample.
#pragma once

#include "engine/core/Signal.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class Node;

class FreeBoosterHint {
public:
    virtual ~FreeBoosterHint() = default;

    virtual void ShowFreeBoosterHint(ItemType item, Node& buyButton, Callback onClick) = 0;
};

}  // namespace zestora
