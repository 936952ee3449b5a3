// Covers the game while a sign-in is under way. When the server is slow the player may give up.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class SignInOverlay : public Panel {
public:
    explicit SignInOverlay(Callback giveUp) : onGiveUp(std::move(giveUp)) {}

    // Until then it is only a shade behind the sign-in sheet.
    void ShowProgress();
    void OnHide() override;

private:
    void Build() override;

    Callback onGiveUp;
    bool mayGiveUp = false;
};

}  // namespace zestora
