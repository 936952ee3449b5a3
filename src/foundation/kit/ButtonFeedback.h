// What every control answers a tap with: a sound and a bounce.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace zestora {

// Plays a sound at every tap of the Button on the same node.
class ButtonClickAudio : public Component {
public:
    std::string btnClickAudio = "sfx/tap";

private:
    void Awake() override;
};

// Shrinks its node and lets it grow back.
class ButtonScaler : public Component {
public:
    void OnClick();

private:
    Vec2 originScale{1, 1};
    double restsAt = 0;
};

}  // namespace zestora
