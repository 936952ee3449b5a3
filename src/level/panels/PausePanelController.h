// Stops the level. The player can tick boosters and continue, or quit after a confirmation.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class PausePanelController : public Panel {
public:
    void Init(bool canShowAds);
    void OnHide() override { OnClickContinue(); }

private:
    void Build() override;
    void OnClickContinue();
    void OnClickExit();
    void OnClickQuit();

    Node* pausePanel = nullptr;
    Node* quitPanel = nullptr;
    Sequence delayedInterstitial;
    bool isQuitting = false;
};

}  // namespace zestora
