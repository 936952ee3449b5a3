// The real game with its save loaded, on an empty scene whose back key counts its presses.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/shell/UIController.h"
#include "tests/support/GameTest.h"

namespace zestora {

class ShellTest : public GameTest {
protected:
    explicit ShellTest(DriverOptions options = {}) : GameTest(std::move(options)) { EnterStage(); }

    void EnterStage() {
        EXPECT_TRUE(game.Until("Play"));
        Data().LoadLocalData();
        Scenes::Register("Stage", [this](Node& root) { root.Add<BackKey>([this] { ++fallbacks; }); });
        Scenes::Load("Stage");
        game.Frames();
    }

    static UIController& Ui() { return UIController::Instance(); }

    int fallbacks = 0;
};

}  // namespace zestora
