// What the hints show. Those of a level stop the game; when several are due at once, they take turns.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/text/Language.h"
#include "tutorials/overlay/Spot.h"

namespace zestora {

class Machine;

// Explains a rule of the level, with a light on its control in the top bar.
struct ConditionTutorialPanelController {
    static void Spawn(Phrase text, Spot control, const std::string& picture);
};

// Two taps: the explanation, then the heart itself.
struct HeartTutorialPanel {
    static void Spawn(Vec3 heartPosition);
};

// Lights the order and where the dish's last ingredient comes from. For a drink, the tap serves one.
struct FoodTutorialPanel {
    static void Spawn(int foodId, Vec3 orderPosition);
};

// A double tap throws the burned food away.
struct FoodTossTutorialPanel {
    static void Spawn(Machine& burnMachine);
};

// On the level map; its tap presses Play.
struct PlayBtnTutorialPanel {
    static void Spawn();
};

}  // namespace zestora
