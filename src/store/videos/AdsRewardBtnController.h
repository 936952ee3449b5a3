// Shows one reward that a video brings, and hands it over through the reward pop-up. Once it can be claimed it wears a
// tick in place of its amount and takes one tap.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/kit/Reward.h"

namespace zestora {

class AdsRewardBtnController : public Component {
public:
    // An id that names nothing stands for 100 gold.
    void Init(int itemId, int quantity, bool canClaim);
    void GetReward();
    Reward Offered() const { return Reward{}.Add(reward); }

private:
    RewardEntry reward{kGoldId, 0};
};

}  // namespace zestora
