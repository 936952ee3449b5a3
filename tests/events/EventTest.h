// The real game with its packaged event restaurants.
#pragma once

#include "events/data/EventDataController.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "playtest/staging/StagedEvent.h"
#include "tests/support/GameTest.h"

namespace zestora {

class EventTest : public GameTest {
protected:
    // Closes the game, and starts it again that much later.
    void ComeBackAfter(double days) {
        game.Restart(days * kSecondsPerDay);
        Staging::OpenSettledMenu(game);
    }

    static EventDataController& Events() { return EventDataController::Instance(); }
    static int SelectedLevel() { return LevelDataController::Instance().currentLevel->id; }
};

}  // namespace zestora
