// Typed text in the node's rectangle, with a placeholder and a caret. A tap gives it the keyboard.
#pragma once

#include <string>

#include "engine/input/TapTarget.h"
#include "engine/text/Text.h"

namespace zestora {

class TextField : public TapTarget {
public:
    TextField(Phrase placeholderText, TextStyle textStyle, int maxLetters = 32);

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    void Focus();
    bool HasFocus() const { return focused; }
    bool IsControl() const override { return true; }

    void Type(const std::string& utf8);
    void Backspace();

    Signal<> onChanged;
    Signal<> onSubmit;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { focused = false; }
    void OnPress(Vec2 /*point*/) override { Focus(); }

    Phrase placeholder;
    TextStyle style;
    int limit;
    std::string value;
    Text* label = nullptr;
    bool focused = false;
};

}  // namespace zestora
