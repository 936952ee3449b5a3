// The real game for a player who has won fifteen levels.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/Scenes.h"
#include "foundation/data/TimeStamps.h"
#include "tests/liveops/MenuFeatureTest.h"
#include "tests/support/Managers.h"

namespace zestora {

class RewardsFixture : public MenuFeatureTest {
protected:
    explicit RewardsFixture(DriverOptions options = {}) : MenuFeatureTest(std::move(options)) {
        Staging::WinUpTo(game, 1, 15);
    }

    // One after another, and then lets the motions end.
    void Tap(std::initializer_list<std::string> names) {
        MenuFeatureTest::Tap(names);
        game.Wait(0.5);
    }

    static Node* Part(const std::string& name) { return Scenes::ActiveRoot().FindChild(name); }
    static bool HasDot(const std::string& button);
};

}  // namespace zestora
