// Tells the player that what they asked for needs a connection.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class NoInternetPanel : public Panel {
    void Build() override;
};

}  // namespace zestora
