// Says how many keys a key box still needs, and leads to the next level that holds one.
#pragma once

#include "foundation/kit/Panel.h"
#include "menu/levels/LevelRange.h"

namespace zestora {

class LevelMap;

class KeyPanelController : public Panel {
public:
    KeyPanelController(LevelMap& map, LevelRange closedRange);

    void OnClickContinue();

private:
    void Build() override;

    Handle<LevelMap> levelSelector;
    LevelRange range;
};

}  // namespace zestora
