// The pop-up with some gold for a video, which the main menu offers now and then.
#pragma once

#include "store/videos/VideoOfferPanel.h"

namespace zestora {

class AdsRewardBtnController;

class FreeCoinPanelController : public VideoOfferPanel {
public:
    // 100 to 499, mostly under 200.
    static int DrawAmount();
    // Opens only when the placement allows a video, and tells whether it did.
    static bool Spawn(int rewardAmount = DrawAmount());
    explicit FreeCoinPanelController(int rewardAmount);

private:
    void Build() override;
    Reward DrawReward() override;
    void PayReward(const Reward& reward) override;

    int rewardGoldAmount;
    AdsRewardBtnController* prize = nullptr;
};

}  // namespace zestora
