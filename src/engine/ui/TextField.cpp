/*
 * Holds the typed text and refreshes the label and caret from it every frame. Typing and deleting
 * work on a copy, whole UTF-8 characters at a time, and hand it to SetValue, which stores it and
 * tells the listeners.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

constexpr float kMargin = 24;
constexpr float kPlaceholderAlpha = 0.45f;

// UTF-8 continuation bytes have the form 10xxxxxx. Of the two bytes of "é", C3 A9, only C3 counts
// as a start.
bool StartsLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

TextField::TextField(Phrase placeholderText, TextStyle textStyle, int maxLetters)
    : placeholder(std::move(placeholderText)), style(textStyle), limit(maxLetters) {
    style.wrap = false;
}

void TextField::Awake() {
    label = &GetNode().AddChild("Typed").FillParent().Sized(-2 * kMargin, 0).Add<Text>(placeholder, style);
    GetNode().AddChild("Caret").Sized(4, style.size * 1.1f).SetActive(false).Add<Sprite>(style.color);
}

void TextField::Update() {
    label->Set(value.empty() ? placeholder : Phrase(value));
    label->GetNode().alpha = value.empty() ? kPlaceholderAlpha : 1;

    Node& caret = *GetNode().FindChild("Caret");
    caret.SetActive(focused && std::fmod(Time::RealNow(), 1.0) < 0.6);
    if (!caret.IsActive()) return;
    const float typed = value.empty() ? 0 : label->Measure().x;
    const float edge = label->GetNode().Size().x / 2;
    // With a label 200 wide and 50 typed, the caret stands at 50 - 100 + 4 = -46 when left-aligned
    // and at 25 + 4 = 29 when centred.
    caret.position.x = 4 + (style.align == Align::Left ? typed - edge : style.align == Align::Right ? edge : typed / 2);
}

void TextField::SetValue(std::string text) {
    value = std::move(text);
    onChanged.Emit();
}

void TextField::Focus() {
    for (TextField* field : FindAll<TextField>()) field->focused = false;
    focused = true;
}

void TextField::Type(const std::string& utf8) {
    std::string text = value;
    auto letters = std::ranges::count_if(text, StartsLetter);
    for (const char byte : utf8) {
        // Drops control characters. Without the cast, bytes from 0x80 up could be negative and be
        // dropped too.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Stopping here, not skipping, also keeps out the continuation bytes of the letter that
        // did not fit.
        if (StartsLetter(byte) && ++letters > limit) break;
        text += byte;
    }
    SetValue(std::move(text));
}

void TextField::Backspace() {
    std::string text = value;
    while (!text.empty() && !StartsLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    SetValue(std::move(text));
}

}  // namespace zestora
