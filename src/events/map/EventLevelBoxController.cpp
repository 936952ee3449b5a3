/*
 * Decides what a tap on an event's key box does: it opens a full box, previews an unfilled one,
 * and does nothing while the map is busy.
 */
#include "events/map/EventLevelBoxController.h"

#include "events/data/EventBoxes.h"
#include "events/map/EventLevelMap.h"
#include "events/popups/EventRewardIntroController.h"
#include "foundation/config/LevelDataController.h"

namespace zestora {

EventLevelBoxController::EventLevelBoxController(EventLevelMap& levelMap, LevelRange closedRange)
    : KeyChest(levelMap, closedRange), levelSelector(levelMap) {}

// EventLevelMap::Init takes its focus from lastestPassedLevel; clearing it keeps a later Init from
// focusing on the same win again.
void EventLevelBoxController::Start() {
    auto& levels = LevelDataController::Instance();
    levels.lastestPassedLevel.reset();
    levels.collectedGold = 0;
}

void EventLevelBoxController::OnClickBox() {
    if (levelSelector.IsBusy()) return;
    if (range.IsFull()) {
        // The callback holds the map itself, so it does not reach it through this box.
        OpenChest([&map = levelSelector] { map.OnClickOpenLevelBox(); });
    } else if (const auto reward = BoxRewardAfter(range.end)) {
        SpawnPanel<EventRewardIntroController>(levelSelector.Chapter(), EventPrize::Of(*reward));
    }
}

}  // namespace zestora
