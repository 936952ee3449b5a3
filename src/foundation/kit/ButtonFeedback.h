// What every control answers a tap with: a sound and a bounce.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace zestora {

// Plays a sound at every tap of the Button on the same node, or leaves the moment to whoever calls OnClick.
class ButtonClickAudio : public Component {
public:
    std::string btnClickAudio = "sfx/tap";
    bool isNeedOnClickFuncion = false;

    void OnClick() const;

private:
    void Awake() override;
};

// The sounds with which something opens and closes. An empty name is silent.
class AudioOpenCloseSevice : public Component {
public:
    AudioOpenCloseSevice(std::string open, std::string close)
        : openSevice(std::move(open)), closeSevice(std::move(close)) {}

    void OpenSeviceAudio() const;
    void CloseSeviceAudio() const;

private:
    std::string openSevice;
    std::string closeSevice;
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
