// The truck's small pop-up that says what ice creams are for.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class IceCreamPanelController : public Panel {
    void Build() override;
};

}  // namespace zestora
