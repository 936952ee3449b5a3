// Celebrates a new player level and pays its rubies, which the win has set aside.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class LevelUpPanelController : public Panel {
public:
    // `afterClaim` runs at the moment of the claim.
    LevelUpPanelController(int newLevel, int rubies, Callback afterClaim = {})
        : level(newLevel), rewards(rubies), onClaimed(std::move(afterClaim)) {}

    void OnClickClaim();
    void OnHide() override { OnClickClaim(); }

private:
    void Build() override;

    int level;
    int rewards;
    Callback onClaimed;
    Node* rewardView = nullptr;
};

}  // namespace zestora
