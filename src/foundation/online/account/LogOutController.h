// The account notice: tells the player that they are now signed in, with a way to sign out, or that they are not.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class LogOutController : public Panel {
public:
    void OnClickLogOut();
    void OnClickClose() { Close(); }

private:
    void Build() override;
    void BuildSignedIn();
    void BuildSignedOut();
};

}  // namespace zestora
