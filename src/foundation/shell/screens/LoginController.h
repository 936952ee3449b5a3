// The title screen. It counts the days of play and waits for the Play button, which loads the save.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class LoginController : public Component {
public:
    void OnBtnPlayClick();

private:
    void Awake() override;
    void Start() override;

    bool isClicked = false;
};

}  // namespace zestora
