#include "engine/ui/Button.h"

namespace zestora {

void Button::Click() {
    onClicked.Emit();
    // A copy, because the action may replace itself.
    if (onClick) Callback{onClick}();
}

void Button::OnPress(Vec2 /*point*/) { onHeld.Emit(true); }

void Button::OnRelease(bool tapped) {
    onHeld.Emit(false);
    if (tapped) Click();
}

Toggle::Toggle(bool startsOn) : on(startsOn) {
    onClicked.Connect(*this, [this] { SetOn(!on); });
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(on, isOn) != isOn) onChanged.Emit(isOn);
}

}  // namespace zestora
