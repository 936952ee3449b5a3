// The key box of an event's map. While keys are missing, a tap shows what is inside.
#pragma once

#include "menu/boxes/KeyChest.h"

namespace zestora {

class EventLevelMap;

class EventLevelBoxController : public KeyChest {
public:
    EventLevelBoxController(EventLevelMap& levelMap, LevelRange closedRange);

    void OnClickBox() override;

private:
    void Start() override;

    EventLevelMap& levelSelector;
};

}  // namespace zestora
