// The surprise box that pays for a finished range of levels, or announces a new restaurant.
#pragma once

#include "foundation/kit/Panel.h"
#include "foundation/kit/Reward.h"

namespace zestora {

class Rig;

class ChallengeBoxPanelController : public Panel {
public:
    // The active scene's box, made on first use.
    static ChallengeBoxPanelController& InScene();

    // A new restaurant pays a fixed reward in place of `goods`. The reward is in the save at once, though the box
    // appears only after `delay` seconds.
    void Init(bool isNewRestaurant, Reward goods, double delay = 0);
    void OnClickOpen();
    // The back key opens the box, so that the reward cannot be dismissed.
    void OnHide() override { OnClickOpen(); }
    // When the reward pop-up has closed.
    void InitChallengePack();

private:
    void Build() override;
    Task OpenBox();
    void PlayBoxClip();
    void HandOut();

    Rig* boxSkeletonGraphic = nullptr;
    Text* heading = nullptr;
    Text* description = nullptr;
    Node* prompt = nullptr;
    Reward reward;
    bool isUnlockResReward = false;
    bool isClick = false;
};

}  // namespace zestora
