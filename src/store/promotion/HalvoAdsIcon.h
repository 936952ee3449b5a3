// Puts a campaign's icon among the main menu's buttons, a while after the menu has opened.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class HalvoAdsIcon : public Component {
public:
    explicit HalvoAdsIcon(Node& buttonSlot) : slot(buttonSlot) {}

private:
    void Start() override;
    void ShowIcon();

    Node& slot;
};

}  // namespace zestora
