// Invites the player to write to the makers.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class FeedbackController : public Panel {
public:
    void OnClickSendEmail();

private:
    void Build() override;
};

}  // namespace zestora
