// The pictures of a restaurant's machines and ingredients for the menus, put together from its kitchen file.
// Each is a new child of `parent`, centred and scaled to fit `box`. An unknown id is logged and draws nothing.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace zestora {

class Node;

Node& AddMachinePicture(Node& parent, const std::string& sceneName, int machineId, int level, Vec2 box);
Node& AddIngredientPicture(Node& parent, const std::string& sceneName, int ingredientId, int level, Vec2 box);

}  // namespace zestora
