// The pop-up that refills the energy for rubies, or gives one for a video.
#pragma once

#include "foundation/kit/Panel.h"
#include "foundation/ports/EnergyShop.h"

namespace zestora {

class KitButton;

class EnergyPanelController : public Panel {
public:
    static constexpr int kRefillPrice = 40;

    // `onBuyCallback` runs after a refill or a video's reward.
    static EnergyPanelController& Spawn(Callback onBuyCallback = {});

    void OnClickBuyEnergy();
    void OnClickShowVideo();

private:
    void Build() override;
    void Finish();

    Callback onBuyCompleted;
    KitButton* refillBtn = nullptr;
    KitButton* videoRewardBtn = nullptr;
};

// Opens that pop-up for levels, where there is no energy counter.
class EnergyPanelOpener : public Component, public EnergyShop {
public:
    void OpenEnergyPanel(Callback onBuy) override { EnergyPanelController::Spawn(std::move(onBuy)); }
};

}  // namespace zestora
