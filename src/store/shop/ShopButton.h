// The main menu's way into the shop. Its dot says that the shop's free video is waiting.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class StoreButton;

class ShopButton : public Component {
private:
    void Awake() override;
    void Start() override;
    void Update() override;

    StoreButton* button = nullptr;
    bool hasVideo = false;
};

}  // namespace zestora
