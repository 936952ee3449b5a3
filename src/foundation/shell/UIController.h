// The stack of open panels, which tells the back key what to close.
#pragma once

#include <vector>

#include "foundation/kit/UIView.h"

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
    void OnBack(const Callback& fallback);
    void SpawnInternetWarning();

private:
    void DropClosedViews();

    std::vector<Handle<UIView>> uiStack;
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
