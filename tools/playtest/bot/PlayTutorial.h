// Plays a tutorial scene or a kitchen's hints by taps, and says what is wrong with them.
#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace zestora {

// Tries each upgrade level and player tier, with and without instant cook. In each try every step must point at
// something on the screen, every order that the scene teaches must be served, and the level must start.
std::vector<std::string> FindTutorialFaults(Driver& game, const std::string& scene);

// Shows the hint of each dish of the kitchen. It must light both the order and the piece that the dish comes from.
std::vector<std::string> FindDishHintFaults(Driver& game, const std::string& kitchenName);

}  // namespace zestora
