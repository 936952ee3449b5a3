// Base of the ads that take the whole screen.
#pragma once

#include "foundation/kit/SystemPanel.h"

namespace zestora {

class KitButton;

class AdScreen : public Panel {
protected:
    AdScreen();

    // In the screen's top right corner; it calls OnHide.
    KitButton& AddCloseAdButton();
};

}  // namespace zestora
