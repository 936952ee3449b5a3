// The gold pass on the main menu. Its dot shows from a level gained until the pass has been looked at.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class GoldPassPosition;
class KitButton;

class GoldPassButton : public Component {
public:
    // Opens the pass, or says why it is closed.
    void OnClickBPBtn();
    void CheckBPNoti(bool isShown);

private:
    void Awake() override;
    void ShowPosition();

    KitButton* button = nullptr;
    GoldPassPosition* position = nullptr;
};

}  // namespace zestora
