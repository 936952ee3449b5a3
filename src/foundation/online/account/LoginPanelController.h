// The menu's offer to sign in, and the panel that pays the one-time reward for having done so.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class LoginPanelController : public Panel {
public:
    enum class Kind { Prompt, Reward };

    explicit LoginPanelController(Kind panelKind) : kind(panelKind) {}

    void OnClickLogIn();
    void OnClickLogOut();
    void OnClickClaim();
    void OnClickSignInWithAppleId() { Close(); }  // no service stands behind that provider

private:
    void Build() override;
    void BuildPrompt();
    void BuildReward();

    Kind kind;
};

}  // namespace zestora
