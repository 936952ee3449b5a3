// Lists today's free gifts beside the player's balances.
#pragma once

#include "foundation/kit/Panel.h"
#include "liveops/freegifts/FreeGiftDay.h"

namespace zestora {

class FreeGiftPanelController : public Panel {
private:
    void Build() override;

    FreeGiftDay today;
};

}  // namespace zestora
