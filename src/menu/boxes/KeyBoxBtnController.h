// The key box of a main restaurant. It collects the key of the level just won, and opens once it has them all.
#pragma once

#include "menu/boxes/KeyChest.h"

namespace zestora {

class LevelBtnController;
class LevelSelectorController;

class KeyBoxBtnController : public KeyChest {
public:
    KeyBoxBtnController(LevelSelectorController& levelMap, LevelRange closedRange);

    void OnClickBox() override;

private:
    void Start() override;
    Task CollectKey();
    Task FlyKeyIn(LevelBtnController* from);
    void OfferWalkthrough();

    LevelSelectorController& levelSelector;
    bool isCollectingKey = true;
};

}  // namespace zestora
