// The Halloween greeting. Its Play button leads to the restaurant in which the next keys are to be won.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class HalloweenPanelController : public Panel {
public:
    static void AddMenuButton(Node& menuSlot);

    void OnClickPlayBtn();
    // Shows the time until the gold-pass season begins, in place of the invitation to play.
    Task CountDownBP();

private:
    void Build() override;

    Node* goPrepare = nullptr;
    Node* goStart = nullptr;
    Text* txtCountDown = nullptr;
};

}  // namespace zestora
