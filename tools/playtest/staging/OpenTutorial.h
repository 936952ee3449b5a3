// Puts a newly started game straight into a tutorial scene, for pictures and tests.
#pragma once

#include <string>
#include <vector>

#include "foundation/config/LevelRules.h"
#include "playtest/Driver.h"
#include "tutorials/lessons/TutorialSceneData.h"

namespace zestora {

struct TutorialPlayer {
    int upgradeLevel = 1;  // of every machine and ingredient
    PlayerTier tier = PlayerTier::Normal;
    bool hasInstantCook = false;
    bool hasAutoServe = false;
};

// The level that loads the scene: 1 for the first-play scene and for any that no level loads.
int LevelOfTutorial(const std::string& scene);

// As a player comes to it, with the levels before it won and a few puddings and ice creams. It may be called again.
// False when the scene could not be built.
bool OpenTutorial(Driver& game, const std::string& scene, const TutorialPlayer& player = {});

// Those of all its scripts, in the order shown.
std::vector<LessonStep> StepsOf(const TutorialSceneData& scene);
bool WaitForStep(Driver& game);
bool TapStep(Driver& game);

}  // namespace zestora
