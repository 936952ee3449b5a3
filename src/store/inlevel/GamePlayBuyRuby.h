// A small pop-up with the two ruby bundles that suit the player's class, for topping up without leaving a level.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class GamePlayBuyRuby : public Panel {
private:
    void Build() override;
};

}  // namespace zestora
