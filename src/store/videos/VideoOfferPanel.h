// Base of the pop-ups that give one thing for one video. The video can be tried once.
#pragma once

#include <string>

#include "foundation/kit/Panel.h"
#include "foundation/kit/Reward.h"

namespace zestora {

class KitButton;

class VideoOfferPanel : public Panel {
public:
    void OnClickClaim();

protected:
    explicit VideoOfferPanel(std::string placement) : adsName(std::move(placement)) {}

    // Lays out all but the gift, and returns the node that is to hold it.
    Node& BuildOffer(Phrase heading, Phrase text);
    // When the video is earned.
    virtual Reward DrawReward() = 0;
    // After the video, when the pop-up has closed.
    virtual void PayReward(const Reward& reward) = 0;

private:
    std::string adsName;
    KitButton* videoRewardBtn = nullptr;
};

}  // namespace zestora
