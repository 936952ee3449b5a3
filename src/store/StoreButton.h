// A button of the store on the main menu: a picture with a caption or countdown, and perhaps a badge. It takes over
// its node's name, so that the node can be hidden as a whole.
#pragma once

#include "foundation/kit/Kit.h"

namespace zestora {

class StoreButton : public Component {
public:
    StoreButton(Kit::Tone plateTone, std::string iconPicture, Callback action)
        : tone(plateTone), picture(std::move(iconPicture)), onClick(std::move(action)) {}

    KitButton& Control() const { return *button; }
    void SetCaption(Phrase text) { button->SetCaption(std::move(text)); }
    // Such as "80%".
    void SetBadge(Phrase text);

private:
    void Awake() override;

    Kit::Tone tone;
    std::string picture;
    Callback onClick;
    KitButton* button = nullptr;
    Text* badge = nullptr;
};

}  // namespace zestora
