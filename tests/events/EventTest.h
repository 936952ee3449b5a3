// The real game with its packaged event restaurants.
#pragma once

#include "events/data/EventDataController.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "platform/Preferences.h"
#include "playtest/events/StagedEvent.h"
#include "tests/support/GameTest.h"

namespace zestora {

class EventTest : public GameTest {
protected:
    void Press(const std::string& name, double thenWait = 0.5) {
        ASSERT_TRUE(game.TapWhenReady(name)) << name << " is not to be reached";
        game.Wait(thenWait);
    }

    // Closes the game, and starts it again that much later.
    void ComeBackAfter(double days) {
        game.Restart(days * kSecondsPerDay);
        Staging::OpenSettledMenu(game);
    }

    static DataController& Data() { return DataController::Instance(); }
    static EventDataController& Events() { return EventDataController::Instance(); }
    static Preferences& Prefs() { return Preferences::Instance(); }
    static int SelectedLevel() { return LevelDataController::Instance().currentLevel->id; }
};

}  // namespace zestora
