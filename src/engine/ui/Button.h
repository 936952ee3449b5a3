// Acts when a pointer is pressed and released on its node's rectangle. It draws nothing.
#pragma once

#include "engine/input/TapTarget.h"

namespace zestora {

class Button : public TapTarget {
public:
    explicit Button(Callback action = {}) : onClick(std::move(action)) {}

    bool IsControl() const override { return true; }
    void Click();

    Callback onClick;
    // For sound and motion: before onClick, and when the pointer goes down or comes up.
    Signal<> onClicked;
    Signal<bool> onHeld;

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool tapped) override;
};

// A button that flips a switch.
class Toggle : public Button {
public:
    explicit Toggle(bool startsOn = false);

    bool IsOn() const { return on; }
    void SetOn(bool isOn);

    Signal<bool> onChanged;

private:
    bool on;
};

}  // namespace zestora
