// The main menu with the restaurant panel at hand. Walkthroughs and bus messages are only noted down.
#pragma once

#include "foundation/bus/Message.h"
#include "foundation/config/LevelDataController.h"
#include "tests/menu/HubFixture.h"

namespace zestora {

class DetailFixture : public HubFixture, private IMessageHandle {
protected:
    DetailFixture();

    // Opens the first restaurant, won up to that level.
    void OpenCafe(int levelsWon, DetailTab tab = DetailTab::Levels);
    void ReopenCafe(DetailTab tab = DetailTab::Levels) { Staging::OpenRestaurant(game, 1, tab); }
    // Counts and pays a win of the first restaurant's level, and leaves it for the map to collect.
    static void JustWin(int level);

    static LevelDataController& Levels() { return LevelDataController::Instance(); }
    static int SelectedLevel() { return Levels().currentLevel->id; }

    std::vector<std::string> walkthroughs;
    std::vector<std::string> messages;  // "<type> <first value> <second value>"

private:
    void Handle(const Message& message) override;
};

}  // namespace zestora
