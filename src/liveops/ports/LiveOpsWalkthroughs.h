// The walkthroughs that teach the quests and the ice-cream truck. Each feature decides when its own is due.
#pragma once

#include "engine/core/Signal.h"
#include "engine/text/Language.h"

namespace zestora {

class Node;

class LiveOpsWalkthroughs {
public:
    virtual ~LiveOpsWalkthroughs() = default;

    // The truck's panel has just opened for the first time.
    virtual void ShowIceCreamClaimWalkthrough() = 0;
    // Dims all but the quest button when its turn comes. `onShow` runs as it appears; a tap on the button removes the
    // overlay and runs `onTap` in place of the button's own action.
    virtual void ShowQuestWalkthrough(Node& questButton, Callback onShow, Callback onTap) = 0;
};

}  // namespace zestora
