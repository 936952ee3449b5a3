// Plays the running level as a person could: it looks at the screen, takes a moment, and taps. It follows tutorials and
// hints, and never uses a booster or a continue.
#pragma once

#include "playtest/Driver.h"

namespace zestora {

// The default is the yardstick against which every level is held.
struct Pace {
    double tapSeconds = 0.4;       // the shortest time from one tap to the next
    double reactionSeconds = 0.3;  // from a look to the tap that it leads to
    bool isIdle = false;           // reads the hints, but never cooks
};

struct LevelOutcome {
    bool hasEnded = false;  // false when the bot gave up waiting for the end
    bool isWon = false;
    bool keptCondition = false;
    int gain = 0;  // of what the objective counts
    int customers = 0;
    int unserved = 0;
    int taps = 0;
    float lowestPatience = 1;  // that any customer came down to
    double seconds = 0;        // of play
};

// Plays until the level is decided: it has ended, or offers a continue.
LevelOutcome PlayUntilDecided(Driver& game, const Pace& pace = {});

// Also turns down the continue, and waits for the win or lose panel, which it leaves open.
LevelOutcome Autoplay(Driver& game, const Pace& pace = {});

}  // namespace zestora
