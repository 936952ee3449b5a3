// The amount of a bonus, shown for a moment: on a combo's badge, and rising from the gold of the win panel.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class ComboTextController : public Component {
public:
    static void Spawn(Vec2 spawnPos, Node& parent, const std::string& comboValue, bool isInWinPanel);

private:
    void Init(const std::string& comboValue);
};

}  // namespace zestora
