// The walkthroughs that teach the main menu. The menu decides when one is due; the walkthrough finds the controls
// that it points at and calls their handlers.
#pragma once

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
};

}  // namespace zestora
