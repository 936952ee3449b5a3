// What the pages of the restaurant panel have in common: a cabinet of shelves on the left, a card on the right.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zestora {

class Node;
class ScrollView;
class Sprite;

namespace DetailLook {

// The frame that a page fits, placed so that the menu's top bar stays clear.
inline const Vec2 kFrameSize{1600, 860};
inline const Vec2 kFrameCentre{60, -84};
inline const Vec2 kCardCentre{385, 0};
inline const Vec2 kShelfWindow{716, 690};

// What a card's content may take up, and the card's one big button.
constexpr float kCardWidth = 684;
inline const Vec2 kActionPlace{0, -306};
inline const Vec2 kActionSize{440, 124};

// `look` is "levels", "machines" or "ingredients". The content starts under the awning and is empty.
ScrollView& AddCabinet(Node& page, const std::string& look);
// A board across the cabinet, whose top is at `y`.
void AddShelf(Node& parent, float y);
// A dark plate on the front of a shelf.
Node& AddPlaque(Node& parent, Vec2 at, float width);
// `count` stars side by side, the first `lit` of them gold.
std::vector<Sprite*> AddStars(Node& parent, Vec2 at, int count, int lit, float side);
void LightStar(Sprite& star, bool lit);
// The swell with which a green button asks to be pressed.
void Pop(Node& button);

}  // namespace DetailLook
}  // namespace zestora
