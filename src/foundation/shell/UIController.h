// The stack of open panels, which tells the back key what to close.
#pragma once

#include <vector>

#include "foundation/kit/UIView.h"
#include "foundation/shell/UIType.h"

namespace zestora {

class UIController : public Component, public Singleton<UIController> {
public:
    // Tutorials switch this off: the back key then does nothing, and nothing is pushed or popped.
    bool CanBack = true;

    void PushUitoStack(UIView& view);
    void PopUiOutStack();
    // Takes this view off, wherever it lies and whatever CanBack is.
    void Remove(const UIView& view);
    void ClearStack() { uiStack.clear(); }
    int StackLenght();
    UIView* GetCurrentUi();

    // The back key: closes the top panel or, with none open, runs the screen's fallback.
    void OnHidePanel(const Callback& fallback);
    void SpawnInternetWarning();

    // The copy of each of these panels that was made last, while it exists. The setters add to the history.
    UIView* UILogin() const { return uiLogin.Get(); }
    UIView* UILogOut() const { return uiLogout.Get(); }
    UIView* UINoInternet() const { return uiNoInternet.Get(); }
    void SetUILogin(UIView& panel) { Register(uiLogin, panel, UIType::LoginPanel); }
    void SetUILogOut(UIView& panel) { Register(uiLogout, panel, UIType::LogoutPanel); }
    void SetUINoInternet(UIView& panel) { Register(uiNoInternet, panel, UIType::NoInternetPanel); }
    const std::vector<UIType>& History() const { return uiType; }

private:
    void DropClosedViews();
    void Register(Handle<UIView>& slot, UIView& panel, UIType type);

    std::vector<Handle<UIView>> uiStack;
    std::vector<UIType> uiType;
    Handle<UIView> uiLogin;
    Handle<UIView> uiLogout;
    Handle<UIView> uiNoInternet;
};

// Gives a screen its back key.
class BackKey : public Component {
public:
    explicit BackKey(Callback withNoPanelOpen) : fallback(std::move(withNoPanelOpen)) {}

private:
    void Update() override;

    Callback fallback;
};

}  // namespace zestora
