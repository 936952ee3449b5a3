// The main menu's button of the free gifts. It is there only if a video could be shown when the menu opened.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class KitButton;

class FreeGiftController : public Component {
private:
    void Awake() override;
    void Start() override;
    void OnClickFreeGiftBtn();

    KitButton* giftBtn = nullptr;
};

}  // namespace zestora
