// What the store adds to the main menu and to every level.
#pragma once

namespace zestora {

class Node;

// The scene's shop and the controllers of its timed offers, each then reached by its Instance().
void AddStoreToScene(Node& root);
// For the main menu, after the above: the timed offers' buttons, and the shop with the free videos.
void AddStoreButtons(Node& offersSlot, Node& storeSlot);

bool IsInMenu();

}  // namespace zestora
