// The real game with the packaged first restaurant and twelve plain ones after it, so that the zones hold their keys
// whatever the packaged restaurants are like. Each asks for all the keys before it.
#pragma once

#include "menu/hub/MainMenuController.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {

class HubFixture : public GameTest {
protected:
    HubFixture();

    // Marks the menu's walkthroughs and its opening offer as seen, so that none comes between a test and its taps.
    void SkipIntroductions();
    // Opens the menu on that restaurant's zone with no pop-up due, the restaurant won up to that level.
    void OpenStreet(int chapter = 1, int level = 15);

    static MainMenuController& Menu();
    // What the top bar's part of that name shows.
    static std::string Hud(const std::string& part);
};

}  // namespace zestora
