/*
 * Keeps handles to the open panels, newest last. Panels may close or be destroyed without being
 * popped, so the methods that read the top or the size first call DropClosedViews.
 */
#include "foundation/shell/UIController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/prompts/NoInternetPanel.h"

namespace zestora {

void UIController::PushUitoStack(UIView& view) {
    if (CanBack) uiStack.emplace_back(view);
}

void UIController::PopUiOutStack() {
    // Closed views go first, so the pop takes the topmost panel that is still open.
    DropClosedViews();
    if (CanBack && !uiStack.empty()) uiStack.pop_back();
}

void UIController::Remove(const UIView& view) {
    std::erase_if(uiStack, [&](const Handle<UIView>& entry) { return entry.Get() == &view; });
}

int UIController::StackLenght() {
    DropClosedViews();
    return static_cast<int>(uiStack.size());
}

UIView* UIController::GetCurrentUi() {
    DropClosedViews();
    return uiStack.empty() ? nullptr : uiStack.back().Get();
}

void UIController::DropClosedViews() {
    std::erase_if(uiStack, [](const Handle<UIView>& entry) { return !entry || !entry->IsOpen(); });
}

void UIController::OnHidePanel(const Callback& fallback) {
    Log::Debug("Stack Lenght :{}", StackLenght());
    // While the old scene is leaving, the key does nothing, so neither a panel nor the fallback
    // can act on a scene about to go.
    if (!CanBack || SceneController::Instance().IsLeaving()) return;
    if (UIView* top = GetCurrentUi()) {
        top->OnHide();
    } else if (fallback) {
        fallback();
    }
}

void UIController::SpawnInternetWarning() { SpawnPanel<InternetWaringPanel>(); }

void UIController::Register(Handle<UIView>& slot, UIView& panel, UIType type) {
    slot = panel;
    uiType.push_back(type);
}

void BackKey::Update() {
    if (Input::BackReleased()) UIController::Instance().OnHidePanel(fallback);
}

}  // namespace zestora
