// The still parts of a layout. Each is made as a child of `parent`, with its centre at `at`.
#pragma once

#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/kit/Style.h"

namespace zestora::Kit {

// Wraps and shrinks to its box.
Text& Label(Node& parent, Phrase text, Vec2 at, Vec2 box, const TextStyle& style = Ink());
// A picture at its own size, with its pivot on `at`.
Sprite& Image(Node& parent, std::string_view picture, Vec2 at = {});
// A picture fitted into a square.
Sprite& Icon(Node& parent, std::string_view picture, Vec2 at, float side);
// A stretched nine-slice picture, such as "kit/card_gold", "kit/inset" or "kit/pill".
Sprite& Box(Node& parent, std::string_view picture, Vec2 at, Vec2 size);
Node& Card(Node& parent, Vec2 at, Vec2 size);
// The main picture of a panel: gently bobbing in front of turning rays.
Sprite& Showcase(Node& parent, std::string_view picture, Vec2 at, float side);

// Red, blue, green, purple or gold.
Text& Ribbon(Node& parent, Phrase title, Vec2 at, float width = 820, Tone tone = Tone::Red);
// A small label such as "Best value": red, green or gold.
Text& Tag(Node& parent, Phrase text, Vec2 at, float width = 220, Tone tone = Tone::Red);
// A tilted star burst around a short text such as "-50%".
Text& SaleBadge(Node& parent, Phrase text, Vec2 at, float side = 150);
// The tail leaves the bubble at `tailSide` (Anchor::Bottom, Top, Left or Right), `tailShift` from its middle.
Text& SpeechBubble(Node& parent, Phrase text, Vec2 at, Vec2 size, Vec2 tailSide = Anchor::Bottom, float tailShift = 0);

// Containers that keep their active children centred, by the children's sizes.
Node& Row(Node& parent, Vec2 at, float gap = 24);
Node& Column(Node& parent, Vec2 at, float gap = 20);
Node& Grid(Node& parent, Vec2 at, int columns, Vec2 gap = {20, 20});

}  // namespace zestora::Kit
