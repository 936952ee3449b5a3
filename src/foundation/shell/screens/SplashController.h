// The first moment of the game, before the title screen.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class SplashController : public Component {
    void Awake() override;
    void Start() override;
};

}  // namespace zestora
