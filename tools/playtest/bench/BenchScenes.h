// The scenes that `bench` measures, each at its busiest. One game visits them all, as one long sitting would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace zestora {

struct BenchScene {
    std::string name;
    std::string scene;
    // Sets the save up, just before the scene is loaded.
    std::function<void(Driver&)> prepare;
    // Keeps the loaded scene busy.
    std::function<void(Driver&)> play;
    // The frame by which the scene has filled up.
    int busyFrame = 0;
};

// Brings a newly started game to where the menu shows every button that it has.
void StageBenchPlayer(Driver& game);

// Opens the menu's largest panels in turn: pictures take the most memory when one lies over the street.
void VisitPanels(Driver& game, const std::function<void()>& draw);

// The menu in each zone, the islands, and every kitchen.
std::vector<BenchScene> BenchScenes();

}  // namespace zestora
