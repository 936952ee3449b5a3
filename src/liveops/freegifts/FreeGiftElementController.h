// One row of the free gifts: watch videos until the bar is full, then claim.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/freegifts/FreeGiftDay.h"

namespace zestora {

class FreeGiftElementController : public Component {
public:
    FreeGiftElementController(FreeGiftDay& today, int position) : day(today), index(position) {}

private:
    void Awake() override;
    void UpdateDisplay();
    void OnClickShowVideo();
    void OnEarnReward();
    void OnClickClaim();
    FreeGift& Gift() const { return day.Gifts()[index]; }

    FreeGiftDay& day;
    int index;
};

}  // namespace zestora
