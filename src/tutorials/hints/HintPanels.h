// What the hints show. Those of a level stop the game; when several are due at once, they take turns.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/text/Language.h"

namespace zestora {

class Machine;

// Explains a rule of the level, with a light on its control in the top bar.
void ShowConditionPanel(Phrase text, const std::string& control, const std::string& picture);
// Two taps: the explanation, then the heart itself.
void ShowHeartPanel(Vec3 heartPosition);
// Lights the order and where the dish's last ingredient comes from. For a drink, the tap serves one.
void ShowFoodPanel(int foodId, Vec3 orderPosition);
// A double tap throws the burned food away.
void ShowFoodTossPanel(Machine& burnMachine);
// On the level map; its tap presses Play.
void ShowPlayBtnPanel();

}  // namespace zestora
