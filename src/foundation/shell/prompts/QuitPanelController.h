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

// The same prompt outside the main menu.
using QuitMenuPanelController = QuitPanelController;

}  // namespace zestora
