// Leads a player who is short of rubies in a level through what can be bought: the starter pack, the two milestone
// packs, the shop's ruby bundles and the free-ruby video. Closing one offer opens the next. Add it to a panel's node.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class OfferRotation : public Component {
public:
    // Opens the next offer that is available, going on from where the rotation stands.
    void ShowPackInGame();

    // Before each step.
    Callback onStep;

private:
    enum class Step { Starter, ChallengeBox, UnlockRestaurant, Shop, FreeRubies, Count };

    bool TryToOpen(Step step);

    int packIndex = 0;
};

}  // namespace zestora
