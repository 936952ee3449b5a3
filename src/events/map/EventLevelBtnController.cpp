/*
 * Sets up an event's level button, with its star and key both following isPassed, and starts the
 * cake's swell before the base class handles the tap.
 */
#include "events/map/EventLevelBtnController.h"

#include "engine/anim/Tween.h"

namespace zestora {

EventLevelBtnController::EventLevelBtnController(LevelMap& map, int levelId, LevelStanding levelStanding, bool isPassed)
    : LevelBtnController(map, levelId, levelStanding,
                         {.stars = isPassed ? 1 : 0, .starPlaces = 1, .showsKey = isPassed}) {}

void EventLevelBtnController::OnSelectLevel() {
    Animate(Cake(), "pulse").Real().ScaleTo(1.25f, 0.1f, Ease::QuintIn).ScaleTo(1, 0.25f, Ease::QuintOut);
    LevelBtnController::OnSelectLevel();
}

}  // namespace zestora
