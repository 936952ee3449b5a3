// Tells the player that what they asked for needs a connection.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class NoInternetPanel : public Panel {
public:
    void OnClickClose() { Close(); }

private:
    void Build() override;
};

// The same notice, as UIController::SpawnInternetWarning raises it for any screen.
using InternetWaringPanel = NoInternetPanel;

}  // namespace zestora
