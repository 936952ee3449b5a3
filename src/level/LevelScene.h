// Builds the level's half of a restaurant scene: the level loop, the factories, seats, shutter, trash bin, top bar and
// boosters. The kitchen brings the room, the counter and the stations.
#pragma once

#include "level/LevelDescription.h"

namespace zestora {

class GameController;
class Node;

// Two nodes at the middle of the view, which the kitchen places in its drawing order.
struct LevelLayers {
    Node& customers;  // in front of the room, behind the counter
    Node& front;      // in front of the counter
};

// Plays LevelDataController's current level, which must be set. Call it before the stations start.
GameController& BuildLevel(const LevelDescription& description, LevelLayers layers);

}  // namespace zestora
