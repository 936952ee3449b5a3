// Freezes the level and puts a spotlight on the place where its condition was broken, until the player taps.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace zestora {

class ConditionViolatePanelController : public Component {
public:
    // Shows nothing while the back key is blocked, as it is by another notice, or once the level has ended.
    static void Spawn(Vec3 maskPos, Phrase message);

private:
    void Init(Vec2 spot, Phrase message);
    Task Freeze();
    void OnClick();
};

}  // namespace zestora
