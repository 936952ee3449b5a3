// Shows as many of a row of units, plates or signs as the player owns.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace zestora {

template <class Piece>
void ShowFirst(const std::vector<Piece*>& pieces, int count) {
    for (Piece* piece : pieces) piece->GetNode().SetActive(count-- > 0);
}

}  // namespace zestora
