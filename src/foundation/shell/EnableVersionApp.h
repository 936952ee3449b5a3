// Writes the application's version into the Text on its node.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class EnableVersionApp : public Component {
    void OnEnable() override;
};

}  // namespace zestora
