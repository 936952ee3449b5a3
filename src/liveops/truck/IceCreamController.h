// The ice-cream truck's panel. It stays in the menu's scene, and runs the truck's countdown also while it is closed.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class Rig;

class IceCreamController : public Panel {
public:
    // Opens the panel, or says when the truck unlocks.
    void OnBtnIceCreamCarClick();
    void OnShow() override { OnBtnIceCreamCarClick(); }
    void OnHidePanel() { Close(); }

    // Claims whatever the timer shows: the button is there only for a finished batch.
    void OnBtnClaimClick();
    void OnBtnClaimNowClick();
    void OnBtnUpgradeClick();

    // After every step of the countdown and every purchase or claim.
    Signal<> onTruckChanged;

private:
    void Start() override { Run(ReplenishIceCream()); }
    Task ReplenishIceCream();
    void ShowTutorialIfDue();
    void IceCreamPropTween(int amount);

    // IceCreamControllerLayout.cpp
    void Build() override;
    void BuildStage(Node& stage);
    void BuildClaimArea(Node& area);
    void ShowBatch();
    void ShowLevel();

    Rig* iceCreamAnim = nullptr;
    Node* stockIcon = nullptr;
    Text* stockText = nullptr;
    Node* waiting = nullptr;
    Text* timeText = nullptr;
    KitButton* claimNowBtn = nullptr;
    Node* ready = nullptr;
    Text* claimText = nullptr;
    Node* full = nullptr;
    Node* upgradeArea = nullptr;
};

}  // namespace zestora
