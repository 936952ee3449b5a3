// The short, plainly labelled ad that the stand-in for ad mediation shows. It closes by itself, and can be closed
// early, which forfeits a video's reward.
#pragma once

#include "platform/ads/DemoAdMediation.h"
#include "store/ads/AdScreen.h"

namespace zestora {

class ProgressBar;

class DemoAdScreen : public AdScreen {
public:
    DemoAdScreen(DemoAdMediation& owner, DemoAdMediation::AdKind kind);

    void OnHide() override;

private:
    void Build() override;
    void BuildCommercial();
    void Update() override;

    DemoAdMediation& mediation;
    bool isRewarded;
    float length;
    float elapsed = 0;
    ProgressBar* progress = nullptr;
    Text* status = nullptr;
};

}  // namespace zestora
