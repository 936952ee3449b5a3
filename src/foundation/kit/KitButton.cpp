/*
 * Builds a button from nested nodes: Press takes the click bounce and the held tint, and Face
 * inside it carries the plate, the text and icon, the caption and the corner dot. Awake() makes
 * these two nodes, and the other parts are made when a setter first needs them. SetTone() has to
 * come before SetLabel() or SetIcon(), because the content is laid out once, by whether a plate
 * exists at that moment.
 */
#include "foundation/kit/KitButton.h"

#include <algorithm>
#include "engine/anim/Tween.h"
#include "foundation/kit/ButtonFeedback.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {

namespace {

constexpr float kSmallestTapTarget = 96;
constexpr float kPlateSide = 104;  // a smaller button draws its plate scaled down
constexpr Color kHeldTint = Color::Hex(0xe2dad6);

}  // namespace

void KitButton::Awake() {
    Node& node = GetNode();
    // A side of 68 gets (96 - 68) / 2 = 14 at each end, which brings it to 96; from 96 up the
    // padding is 0.
    padding = std::max(0.f, (kSmallestTapTarget - std::min(node.size.x, node.size.y)) / 2);
    // Two nodes, because SetPulsing() resets the scale of Face and must not disturb the bounce on
    // Press.
    Node& press = node.AddChild("Press").Sized(node.size);
    face = &press.AddChild("Face").Sized(node.size);

    node.Add<ButtonClickAudio>();
    onClicked.Connect(*this, [&scaler = press.Add<ButtonScaler>()] { scaler.OnClick(); });
    onHeld.Connect(*this, [&press](bool held) { press.tint = held ? kHeldTint : Color(); });
}

KitButton& KitButton::SetTone(Kit::Tone newTone) {
    tone = newTone;
    if (!plate) {
        // The plate is made larger and scaled back, so that its borders shrink too: at side 68 the
        // factor is 68 / 104 = 0.65 and the box is 104 x 104 before scaling.
        const float factor = std::min(1.f, std::min(face->size.x, face->size.y) / kPlateSide);
        plate = &Kit::Box(*face, {}, {}, face->size / factor);
        plate->GetNode().Scaled(factor).SendToBack();
    }
    return SetAvailable(interactable);
}

KitButton& KitButton::SetAvailable(bool available) {
    interactable = available;
    face->grey = !available;
    // `tone` itself is kept, so that the button gets its colour back when it is available again.
    const Kit::Tone shown = available ? tone : Kit::Tone::Grey;
    if (plate) plate->Set(Kit::Toned("kit/button", shown));
    if (content) content->Label().style.outline = Kit::OnTone(shown, 0).outline;
    return *this;
}

IconLabel& KitButton::Content() {
    if (content) return *content;
    const Vec2 size = face->size;
    // With a plate, 340 x 116 is wide (340 > 150.8): the box is 300 x 74.2, the text size 44, and
    // the text wraps. A square of 104 gets a box of 72.8. Without a plate the box is the whole
    // face.
    const bool isWide = size.x > size.y * 1.3f;
    const Vec2 box = !plate ? size : isWide ? Vec2(size.x - 40, size.y * 0.64f) : size * 0.7f;
    const float textSize = std::clamp(size.y * 0.38f, 28.f, 76.f);
    const Vec2 centre{0, plate ? std::min(5.f, size.y * 0.05f) : 0};
    content = &Kit::Amount(*face, {}, {}, centre, box, Kit::OnTone(interactable ? tone : Kit::Tone::Grey, textSize));
    content->Label().style.wrap = size.y >= kPlateSide && isWide;
    // Content made after the dot would cover it.
    if (dot) dot->BringToFront();
    return *content;
}

KitButton& KitButton::SetLabel(Phrase text) {
    Content().SetText(std::move(text));
    return *this;
}

KitButton& KitButton::SetIcon(std::string_view picture) {
    Content().SetIcon(picture);
    return *this;
}

KitButton& KitButton::SetCaption(Phrase text) {
    if (!caption) {
        TextStyle style = Kit::Outlined(28);
        style.wrap = false;
        caption = &Kit::Label(*face, {}, {0, -face->size.y / 2 - 4}, {face->size.x + 72, 44}, style);
    }
    caption->Set(std::move(text));
    return *this;
}

Node& KitButton::Dot() {
    if (!dot) dot = &Kit::Box(*face, "kit/dot", face->size / 2.f - 10.f, Vec2(54)).GetNode();
    return *dot;
}

KitButton& KitButton::SetDot(bool shown) {
    if (!dot && !shown) return *this;
    if (!dot) Kit::Pulse(Dot().Scaled(0.72f), 0.15f);
    dot->SetActive(shown);
    return *this;
}

KitButton& KitButton::SetCount(int count) {
    const std::string digits = std::to_string(count);
    if (!dotCount) dotCount = &Kit::Label(Dot(), {}, {}, {}, Kit::OnTone(Kit::Tone::Red, 28));
    dotCount->Set(digits);
    // Ends the pulse that SetDot() may have started; it can stop midway, so the scale is set back
    // to 1. The width grows by 16 a digit: 54 for "7", as wide as it is high, and 70 for "12".
    StopTweens(*dot);
    dot->Scaled(1).Sized(38 + 16.f * static_cast<float>(digits.size()), 54).SetActive(true);
    return *this;
}

KitButton& KitButton::SetPulsing(bool pulsing) {
    StopTweens(*face);
    face->Scaled(1);
    if (pulsing) Kit::Pulse(*face);
    return *this;
}

KitButton& KitButton::SetSound(std::string sound) {
    GetNode().Get<ButtonClickAudio>()->btnClickAudio = std::move(sound);
    return *this;
}

KitButton& KitButton::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    return *this;
}

namespace Kit {

KitButton& BlankButton(Node& parent, std::string name, Vec2 at, Vec2 size, Callback onClick) {
    // Sized() comes before Add(), because Awake() reads the node's size.
    return parent.AddChild(std::move(name), at).Sized(size).Add<KitButton>(std::move(onClick));
}

KitButton& TextButton(Node& parent, std::string name, Tone tone, Phrase label, Vec2 at, Callback onClick, Vec2 size) {
    return BlankButton(parent, std::move(name), at, size, std::move(onClick)).SetTone(tone).SetLabel(std::move(label));
}

KitButton& PriceButton(Node& parent, std::string name, std::string_view currencyPicture, int price, Vec2 at,
                       Callback onClick, Vec2 size) {
    return TextButton(parent, std::move(name), Tone::Green, std::to_string(price), at, std::move(onClick), size)
        .SetIcon(currencyPicture);
}

KitButton& VideoButton(Node& parent, std::string name, Phrase label, Vec2 at, Callback onClick, Vec2 size) {
    return TextButton(parent, std::move(name), Tone::Blue, std::move(label), at, std::move(onClick), size)
        .SetIcon("icons/video");
}

KitButton& IconButton(Node& parent, std::string name, Tone tone, std::string_view picture, Vec2 at, Callback onClick,
                      float side) {
    return BlankButton(parent, std::move(name), at, Vec2(side), std::move(onClick)).SetTone(tone).SetIcon(picture);
}

KitButton& PictureButton(Node& parent, std::string name, std::string_view picture, Vec2 at, Callback onClick,
                         float side) {
    // No SetTone(), so there is no plate and the picture gets the whole side.
    return BlankButton(parent, std::move(name), at, Vec2(side), std::move(onClick)).SetIcon(picture);
}

}  // namespace Kit

}  // namespace zestora
