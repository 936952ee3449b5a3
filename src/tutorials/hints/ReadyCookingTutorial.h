// The idle hint: once in a level, the chef calls a player who has not touched the screen for a while. The game goes
// on meanwhile, and the touch that sends her away still reaches the kitchen.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class GameController;

class ReadyCookingTutorial : public Component {
public:
    explicit ReadyCookingTutorial(GameController& level) : gameController(level) {}

    // Shows it, unless it has been shown or the level has ended.
    bool CanShowTut();
    void OnClickReadyTut();

private:
    void Start() override;
    void Update() override;

    GameController& gameController;
    double instructionTime = 0;  // of the last touch
    bool isShow = false;
};

}  // namespace zestora
