// Asks whether to leave the game.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class QuitPanelController : public Panel {
public:
    void OnHide() override;
    void OnClickQuit();

private:
    void Build() override;
};

}  // namespace zestora
