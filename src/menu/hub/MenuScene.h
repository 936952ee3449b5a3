// Puts the main menu together.
#pragma once

namespace zestora {

class Node;

void BuildMainMenu(Node& root);

}  // namespace zestora
