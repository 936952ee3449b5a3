// What the panels of an event restaurant have in common: its name, colour, poster and the time that it has left.
#pragma once

#include "foundation/kit/Style.h"

namespace zestora {

class Node;

namespace EventLook {

Phrase Name(int chapter);
Kit::Tone Ribbon(int chapter);
// About 460 px square.
void AddPoster(Node& parent, int chapter, Vec2 at);
// "62h 0m", until the event's window closes.
void AddTimeLeft(Node& parent, int chapter, Vec2 at);

}  // namespace EventLook
}  // namespace zestora
