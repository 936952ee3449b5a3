// The pop-up with a few rubies for a video, offered to a player who leaves the shop or has declined every other offer.
#pragma once

#include "store/videos/VideoOfferPanel.h"

namespace zestora {

class FreeRubyPanelController : public VideoOfferPanel {
public:
    // Does nothing unless the video can be watched.
    static void Spawn();
    FreeRubyPanelController();

private:
    void Build() override;
    Reward DrawReward() override;
    void PayReward(const Reward& reward) override;
};

}  // namespace zestora
