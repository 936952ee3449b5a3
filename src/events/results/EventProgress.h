// What both result panels of an event level show: the five levels of its group on the way to their key box, and the
// time that is left to win them.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/Language.h"

namespace zestora {

class Node;
struct LevelData;

inline const Vec2 kEventResultSize{1500, 740};
// The middle of the row of buttons under the levels.
inline const Vec2 kEventResultButtons{200, -236};

// Leaves the left quarter of the frame to the panel's figure.
void AddEventProgress(Node& body, const LevelData& played, Phrase heading);

}  // namespace zestora
