// The newsletter: its button in the main menu, and the prompt that leads to the sign-up page.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class Toggle;

// Makes its own button, as large as a side button of the menu. The node hides itself while there is no offer.
class SubscribeController : public Component {
public:
    void SetSubscribeBtnActive(bool active) { GetNode().SetActive(active); }
    void OnClickSubscribe();

private:
    void Awake() override;
    void Start() override;
};

class SubscribePanelController : public Panel {
public:
    void ToggleValueChange();
    void OnClickSendGift();
    static void OnClickUrl();

private:
    void Build() override;

    Toggle* toggle = nullptr;
    KitButton* sendGiftBtn = nullptr;
};

}  // namespace zestora
