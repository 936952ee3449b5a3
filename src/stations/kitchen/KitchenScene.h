// Puts a restaurant's scene together: its room and worktop, every piece of its kitchen, and the level that is played
// there.
#pragma once

#include <functional>
#include <string>

#include "level/LevelDescription.h"

namespace zestora {

class Kitchen;
class Node;

// Builds the kitchen of that scene name under `root`, for LevelDataController's current level. A tutorial scene uses
// `adjust` to bring its own customers. A faulty kitchen is logged, builds nothing and gives null.
Kitchen* BuildKitchenScene(Node& root, const std::string& sceneName,
                           const std::function<void(LevelDescription&)>& adjust = {});

}  // namespace zestora
