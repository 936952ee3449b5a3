// The main menu's button for the no-ads offer. It appears once the offer has been made, until the ads are removed.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class NoAdsBtnController : public Component {
public:
    static void OnClickShowNoAdsPanel();
    void OnHide();

private:
    void Start() override;
    void Update() override;
};

}  // namespace zestora
