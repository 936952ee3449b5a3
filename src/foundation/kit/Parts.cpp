/*
 * Makes the still parts of a layout from a few simple ones. Label, Icon and Box each add a child
 * node, size it and give it a text or a picture; the ribbon, tag, badge and bubble put a label on
 * one of these. They return that inner text, and Showcase its icon, so a caller that wants to move
 * or hide the whole part has to go up to the parent node.
 */
#include "foundation/kit/Parts.h"

#include <cmath>
#include "engine/ui/Layout.h"
#include "foundation/kit/Effects.h"

namespace zestora::Kit {

namespace {

constexpr float kRibbonHeight = 172;
// Width kept free of text, both ends together: a ribbon of 820 leaves 590 for its title.
constexpr float kRibbonTails = 230;
constexpr float kTagHeight = 56;

Node& Container(Node& parent, Vec2 at, int columns, Vec2 gap) {
    Node& node = parent.AddChild("Group", at);
    node.Add<Layout>(columns, gap);
    return node;
}

}  // namespace

Text& Label(Node& parent, Phrase text, Vec2 at, Vec2 box, const TextStyle& style) {
    return parent.AddChild("Label", at).Sized(box).Add<Text>(std::move(text), style);
}

Sprite& Image(Node& parent, std::string_view picture, Vec2 at) {
    return parent.AddChild("Image", at).Add<Sprite>(picture);
}

Sprite& Icon(Node& parent, std::string_view picture, Vec2 at, float side) {
    return parent.AddChild("Icon", at).Sized(side, side).Add<Sprite>(picture, Sprite::Mode::Fit);
}

Sprite& Box(Node& parent, std::string_view picture, Vec2 at, Vec2 size) {
    return parent.AddChild("Box", at).Sized(size).Add<Sprite>(picture, Sprite::Mode::Stretch);
}

Node& Card(Node& parent, Vec2 at, Vec2 size) { return Box(parent, "kit/card_plain", at, size).GetNode(); }

Sprite& Showcase(Node& parent, std::string_view picture, Vec2 at, float side) {
    constexpr Color kWarmLight = Color::Hex(0xffc94d);
    Node& stage = parent.AddChild("Showcase", at).Sized(side, side);
    // Made from back to front, with sizes that follow `side`: for 400 the rays get 700, the glow
    // 560 and the sparkles 440. The bobbing is put on the icon's own node, so the light behind it
    // stays in place.
    Rays(stage, {}, side * 1.75f, kWarmLight);
    Glow(stage, {}, side * 1.4f);
    Sprite& icon = Icon(stage, picture, {}, side);
    Bob(icon.GetNode(), side * 0.025f);
    Sparkles(stage, {}, Vec2(side * 1.1f));
    return icon;
}

Text& Ribbon(Node& parent, Phrase title, Vec2 at, float width, Tone tone) {
    Node& ribbon = Box(parent, Toned("kit/ribbon", tone), at, {width, kRibbonHeight}).GetNode();
    return Label(ribbon, std::move(title), {0, 18}, {width - kRibbonTails, 92}, OnTone(tone, 58));
}

Text& Tag(Node& parent, Phrase text, Vec2 at, float width, Tone tone) {
    Node& tag = Box(parent, Toned("kit/tag", tone), at, {width, kTagHeight}).GetNode();
    return Label(tag, std::move(text), {}, {width - 40, kTagHeight - 6}, OnTone(tone, 28));
}

Text& SaleBadge(Node& parent, Phrase text, Vec2 at, float side) {
    Node& badge = Icon(parent, "kit/sale", at, side).GetNode().Rotated(12);
    Pulse(badge);
    // Gives 40.5 at side 150; below about 104 the size stays at 28.
    TextStyle style = OnTone(Tone::Red, std::max(28.f, side * 0.27f));
    style.wrap = true;
    return Label(badge, std::move(text), {}, Vec2(side * 0.8f), style);
}

Text& SpeechBubble(Node& parent, Phrase text, Vec2 at, Vec2 size, Vec2 tailSide, float tailShift) {
    Node& bubble = Box(parent, "kit/bubble", at, size).GetNode();
    // The tail sits on the outline, which lies higher at the bottom because of the shadow.
    const float inset = tailSide.y < 0 ? 10 : 4;
    // Swapping x and y gives the direction along the edge, and the absolute value makes a positive
    // `tailShift` go right or up whichever side the tail is on.
    const Vec2 along = glm::abs(Vec2(tailSide.y, tailSide.x));
    // Unturned, the tail points down: a `tailSide` of (0, -1) gives 0 degrees, (1, 0) gives 90 and
    // (0, 1) gives 180.
    Image(bubble, "kit/bubble_tail", tailSide * (size / 2.f - inset) + along * tailShift)
        .GetNode()
        .Rotated(std::atan2(tailSide.x, -tailSide.y) * 180 / kPi);
    return Label(bubble, std::move(text), {0, 3}, size - Vec2(64, 40));
}

// Layout::kRow, like kColumn below, is passed in place of a number of columns.
Node& Row(Node& parent, Vec2 at, float gap) { return Container(parent, at, Layout::kRow, Vec2(gap)); }

Node& Column(Node& parent, Vec2 at, float gap) { return Container(parent, at, Layout::kColumn, Vec2(gap)); }

Node& Grid(Node& parent, Vec2 at, int columns, Vec2 gap) { return Container(parent, at, columns, gap); }

}  // namespace zestora::Kit
