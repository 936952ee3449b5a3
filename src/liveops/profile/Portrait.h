// The player's picture in the chosen frame.
#pragma once

namespace zestora {

class Node;

// Replaces the node's children. `side` is the frame's, with its ornaments.
void DrawPortrait(Node& node, float side);

}  // namespace zestora
