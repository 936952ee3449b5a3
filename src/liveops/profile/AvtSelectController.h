// The player's portrait and name in the main menu's top bar. A tap opens the profile.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class KitButton;

class AvtSelectController : public Component {
public:
    // The dot that tells of a new avatar or frame.
    void CheckNoti(bool isShown);
    void UpdateAvtTopBar();

private:
    void Awake() override;
    void OnDisable() override;
    void OnclickAvt();

    KitButton* button = nullptr;
    Node* portrait = nullptr;
};

}  // namespace zestora
