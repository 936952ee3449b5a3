// The offer of a break from interstitials: for a while, for one video, or for good with any purchase in the shop.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class NoAdsPanelController : public Panel {
public:
    static constexpr char kLastVideoKey[] = "noads_video";

    // Whether the menu should make the offer by itself after a level. It answers true only once in a save.
    static bool CanDisplayNoAdsPanel();
    static void Spawn() { SpawnPanel<NoAdsPanelController>(); }

    void OnClickVideoAds();
    void OnClickBuyNoInterstitialAds();

private:
    void Build() override;
    void OnEarnReward();
};

}  // namespace zestora
