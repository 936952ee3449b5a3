// A level on an event's map. It has one star, wears its key once it is won, and swells at every tap.
#pragma once

#include "menu/levels/LevelBtnContainer.h"
#include "menu/levels/LevelBtnController.h"

namespace zestora {

// The shelves are those of the main map.
using EventLevelBtnContainer = LevelBtnContainer;

class EventLevelBtnController : public LevelBtnController {
public:
    EventLevelBtnController(LevelMap& map, int levelId, LevelStanding levelStanding, bool isPassed);

    void OnSelectLevel() override;
};

}  // namespace zestora
