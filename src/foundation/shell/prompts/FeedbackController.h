// Invites the player to write to the makers.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class FeedbackController : public Panel {
public:
    static void Spawn() { SpawnPanel<FeedbackController>(); }

    void OnClickSendEmail();

private:
    void Build() override;
};

}  // namespace zestora
