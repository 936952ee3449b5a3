// The shop's card with a few rubies for a video, followed by a cooldown.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class KitButton;

class ShopVideoController : public Component {
public:
    void OnClickClaim();
    // Restarts the cooldown that is shared with the menu's button.
    void ResetTime();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEarnReward();

    KitButton* watchBtn = nullptr;
};

}  // namespace zestora
