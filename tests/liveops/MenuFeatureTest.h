// The fixture of features that are reached from the main menu.
#pragma once

#include "foundation/shell/SceneController.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {

class MenuFeatureTest : public GameTest {
protected:
    explicit MenuFeatureTest(DriverOptions options = {}) : GameTest(std::move(options)) {}

    void OpenMenu() {
        Staging::SkipOpeningOffer();
        Staging::OpenMenu(game);
        game.Wait(1);
    }

    // With the first restaurant won up to that level.
    void OpenMenuAt(int level, int rubies = 0) {
        Staging::WinUpTo(game, 1, level);
        Data().SetRuby(rubies);
        OpenMenu();
    }

    void RestartIntoMenu(double secondsClosed = 0) {
        game.Restart(secondsClosed);
        OpenMenu();
    }

    // Twice on the same spot, whatever has come to lie there.
    void DoubleTap(const std::string& control) {
        ASSERT_TRUE(game.Until(control)) << control;
        game.Wait(0.5);
        for (const TapSpot& spot : game.Taps()) {
            if (spot.name != control) continue;
            game.TapAt(spot.pixel);
            game.TapAt(spot.pixel);
        }
    }
};

}  // namespace zestora
