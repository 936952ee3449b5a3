// What the pages of the restaurant panel have in common: a cabinet of shelves on the left, a card on the right.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace zestora {

class Node;
class ScrollView;

namespace DetailLook {

// The frame that a page fits, placed so that the menu's top bar stays clear.
inline const Vec2 kFrameSize{1600, 860};
inline const Vec2 kFrameCentre{60, -98};
inline const Vec2 kCardCentre{385, 0};
inline const Vec2 kShelfWindow{716, 690};

// The wall behind the shelves is one of "detail/wall_*". The content starts under the awning and is empty.
ScrollView& AddCabinet(Node& page, std::string_view wall);
// A board across the cabinet, whose top is at `y`.
void AddShelf(Node& parent, float y);
// The swell with which a green button asks to be pressed.
void Pop(Node& button);

}  // namespace DetailLook
}  // namespace zestora
