// The bar on the gold pass's button: the level reached in the zone on view.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class GoldPassPosition : public Component {
public:
    // Fills the bar, and says whether there is one: a zone ahead, or a pass still locked, has no level to show.
    bool Init();
};

}  // namespace zestora
