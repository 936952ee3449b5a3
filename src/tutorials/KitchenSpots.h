// Where the pieces of the running level's kitchen are, and what the player knows them as.
#pragma once

#include <string>

#include "tutorials/overlay/Spot.h"

namespace zestora {

// Where the player taps it. A name that stands for several units gives the first, unless they are tapped together.
Spot SpotOfPiece(const std::string& name);

// In the player's language: a source's ingredient, a station's machine, and what a bun tray holds. Empty for a plate.
std::string TitleOfPiece(const std::string& name);

}  // namespace zestora
