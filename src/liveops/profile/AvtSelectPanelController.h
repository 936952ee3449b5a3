// The profile: a tab of avatars, a tab of frames, the player's name, and signing in or out.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class TextField;
class Tooltip;

class AvtSelectPanelController : public Panel {
public:
    void OnHide() override;

    // The avatar, the frame or the name was changed.
    Signal<> onChanged;

private:
    void Build() override;
    void Update() override;
    void AvtLayerSelect();
    void FrameLayerSelect();
    void ClearCards();
    void ShowChoice();
    void FinishNameEdit();
    void LoginFB();
    void SignOutFb();

    Node* portrait = nullptr;
    Node* cards = nullptr;
    TextField* userName = nullptr;
    Tooltip* tooltip = nullptr;
    bool hadFocus = false;
};

}  // namespace zestora
