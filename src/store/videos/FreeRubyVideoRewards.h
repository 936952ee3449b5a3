// The main menu's button with a few rubies for a video. It shows the views that are left, and the shared cooldown.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class StoreButton;

class FreeRubyVideoRewards : public Component {
public:
    void OnClickClaim();

private:
    void Start() override;
    void Update() override;
    void OnEarnReward();
    void ShowViewsLeft();

    StoreButton* button = nullptr;
    bool wasClaimable = false;
};

}  // namespace zestora
