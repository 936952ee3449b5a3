// The game's button, with its sound and bounce. `name` is what scripts and tests tap it by.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "foundation/kit/IconLabel.h"

namespace zestora {

class KitButton : public Button {
public:
    using Button::Button;

    KitButton& SetTone(Kit::Tone newTone);
    KitButton& SetLabel(Phrase text);
    KitButton& SetIcon(std::string_view picture);
    // Outlined text across the lower edge, as on the menu's side buttons.
    KitButton& SetCaption(Phrase text);
    // The red dot on the corner, plain or with a number in it.
    KitButton& SetDot(bool shown);
    KitButton& SetCount(int count);
    // An unavailable button is grey and takes no taps.
    KitButton& SetAvailable(bool available);
    KitButton& SetPulsing(bool pulsing);
    KitButton& SetSound(std::string sound);
    KitButton& SetVisible(bool visible);

    // Bounces with the button: put extra decoration here.
    Node& Face() const { return *face; }

private:
    void Awake() override;
    IconLabel& Content();
    Node& Dot();

    Kit::Tone tone = Kit::Tone::Green;
    Node* face = nullptr;
    Sprite* plate = nullptr;
    IconLabel* content = nullptr;
    Text* caption = nullptr;
    Node* dot = nullptr;
    Text* dotCount = nullptr;
};

namespace Kit {

inline const Vec2 kButtonSize{340, 116};

KitButton& TextButton(Node& parent, std::string name, Tone tone, Phrase label, Vec2 at, Callback onClick,
                      Vec2 size = kButtonSize);
// Green, with a currency's picture and an amount.
KitButton& PriceButton(Node& parent, std::string name, std::string_view currencyPicture, int price, Vec2 at,
                       Callback onClick, Vec2 size = kButtonSize);
// Blue, with the video sign.
KitButton& VideoButton(Node& parent, std::string name, Phrase label, Vec2 at, Callback onClick,
                       Vec2 size = kButtonSize);
KitButton& IconButton(Node& parent, std::string name, Tone tone, std::string_view picture, Vec2 at, Callback onClick,
                      float side = 104);
// A bare picture that is a button.
KitButton& PictureButton(Node& parent, std::string name, std::string_view picture, Vec2 at, Callback onClick,
                         float side = 128);
// Draws nothing by itself: build a card or a shop front in its Face().
KitButton& BlankButton(Node& parent, std::string name, Vec2 at, Vec2 size, Callback onClick);

}  // namespace Kit

}  // namespace zestora
