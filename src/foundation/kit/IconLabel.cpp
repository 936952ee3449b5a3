/*
 * Centres an icon and a text as one pair. Awake creates both children, which the setters then
 * fill, and Pose places them whenever they are drawn.
 */
#include "foundation/kit/IconLabel.h"

#include <algorithm>
#include "foundation/kit/Parts.h"

namespace zestora {

namespace {

constexpr float kGap = 10;

}  // namespace

void IconLabel::Awake() {
    const Vec2 box = GetNode().size;
    icon = &Kit::Icon(GetNode(), {}, {}, std::min(box.x, box.y));
    label = &Kit::Label(GetNode(), {}, {}, box, style);
}

IconLabel& IconLabel::SetIcon(std::string_view picture) {
    icon->Set(picture);
    // Leaves the text what the icon does not take, and at least 1 so that the width never reaches
    // zero.
    label->GetNode().size.x = std::max(1.f, GetNode().size.x - IconWidth());
    return *this;
}

IconLabel& IconLabel::SetText(Phrase text) {
    label->Set(std::move(text));
    return *this;
}

float IconLabel::IconWidth() const { return icon->PictureName().empty() ? 0 : icon->GetNode().size.x + kGap; }

// Measured when drawn, because the text's width changes with the language.
void IconLabel::Pose() {
    if (icon->PictureName().empty()) {
        label->GetNode().position.x = 0;
        return;
    }
    const float textWidth = std::min(label->Measure().x, label->GetNode().size.x);
    // With an icon of 64 and a text of 100, the icon's centre is at -55 and the text's at 37. The
    // pair then spans -87 to 87 with the gap of 10 between. An icon alone stays in the middle.
    icon->GetNode().position.x = textWidth > 0 ? -(textWidth + kGap) / 2 : 0;
    label->GetNode().position.x = IconWidth() / 2;
}

IconLabel& Kit::Amount(Node& parent, std::string_view picture, Phrase text, Vec2 at, Vec2 box, const TextStyle& style) {
    TextStyle centred = style;
    // Pose places the label by its centre, so any other alignment would pull the text away from
    // the icon.
    centred.align = Align::Centre;
    centred.wrap = false;
    return parent.AddChild("Amount", at).Sized(box).Add<IconLabel>(centred).SetIcon(picture).SetText(std::move(text));
}

}  // namespace zestora
