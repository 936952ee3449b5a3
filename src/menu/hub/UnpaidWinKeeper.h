// The menu pays a win when the player returns to it. This pays one that the player closes the game on instead.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class UnpaidWinKeeper : public Component {
    void OnApplicationQuit() override;
};

}  // namespace zestora
