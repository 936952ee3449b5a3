// The walkthroughs that teach the main menu. The menu decides when one is due; the walkthrough finds the controls
// that it points at and calls their handlers.
#pragma once

#include "engine/core/Signal.h"
#include "engine/text/Language.h"

namespace zestora {

class Node;

class MenuWalkthroughs {
public:
    virtual ~MenuWalkthroughs() = default;

    // When the restaurant panel first opens in a menu visit. It checks IsFirstToolUpgradeDue by itself.
    virtual void ShowToolPanelTutorial() = 0;
    virtual void ShowBreadMachineUpgrade(bool canSpawnPlateTut) = 0;
    virtual void ShowPlateUpgrade() = 0;
    virtual void ShowFreeFinish() = 0;
    virtual void ShowKeyBox(Node& box) = 0;
    // The back key has been switched off for it.
    virtual void ShowSecondJob() = 0;
    virtual void ShowPiggyBankWalkthrough() = 0;
    // Dims all but `control` when its turn comes. A tap on it removes the overlay and runs `onTap` in place of the
    // control's own action. The menu sees to the back key.
    virtual void PointAt(Node& control, Phrase advice, Callback onTap) = 0;
};

}  // namespace zestora
