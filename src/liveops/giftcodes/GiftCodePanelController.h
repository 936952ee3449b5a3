// Takes a gift code to the server, and pays its gift or shows why it was refused.
#pragma once

#include <string>

#include "foundation/kit/Panel.h"
#include "foundation/ports/GiftCodeEntry.h"

namespace zestora {

class TextField;

class GiftCodePanelController : public Panel {
private:
    void Build() override;
    void OnClickRewardBtn();
    void GetGiftMessage(const std::string& message);
    void ShowFailure(bool isShown);

    Node* sendGiftCodePanel = nullptr;
    Node* sendFailurePanel = nullptr;
    TextField* giftCodeInput = nullptr;
    Text* failureText = nullptr;
};

// Opens the panel for the settings.
class GiftCodeDesk : public Component, public GiftCodeEntry {
public:
    void OpenGiftCodePanel() override { SpawnPanel<GiftCodePanelController>(); }
};

}  // namespace zestora
