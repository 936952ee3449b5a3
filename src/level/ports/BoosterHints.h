// The hints that teach buying and choosing a booster before play.
#pragma once

#include "engine/core/Signal.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class Node;

class BoosterHints {
public:
    enum class Hint { Buy, Equip };

    virtual ~BoosterHints() = default;

    // Points at `button`, and runs `onClick` when the player taps the hint.
    virtual void ShowBoosterHint(Hint hint, ItemType booster, Node& button, Callback onClick) = 0;
};

}  // namespace zestora
