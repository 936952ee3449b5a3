// Brings a newly started game to the point at which a walkthrough begins, for pictures and tests.
#pragma once

#include <span>

#include "playtest/Driver.h"

namespace zestora {

struct StagedWalkthrough {
    const char* name;
    int steps;  // those of the walkthroughs that it leads into are counted too
    void (*open)(Driver& game);
};

std::span<const StagedWalkthrough> StagedWalkthroughs();
void OpenWalkthrough(Driver& game, const std::string& name);

// The main menu of a player who has won the first restaurant up to that level and seen the walkthroughs on the way.
void OpenMenuAfter(Driver& game, int level, int gold);

}  // namespace zestora
