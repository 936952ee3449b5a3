// A player with no plan: random taps, drags, back keys, pauses, clock jumps, network loss and restarts.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace zestora {

class Monkey {
public:
    // A traced monkey tells standard error what it does.
    Monkey(Driver& driver, std::uint64_t seed, bool isTraced) : game(driver), dice(seed), traced(isTraced) {}

    // Does one thing and says what it was.
    std::string Step();
    // Tries to get back to the open street or to a running level without restarting the game.
    bool FindsWayOut();

private:
    int Roll(int sides) { return static_cast<int>(dice() % sides); }
    Vec2 AnyPixel();
    void Trace(const std::string& deed) const;

    std::string TapControl();
    std::string TapTwoControls();
    std::string TapAnywhere();
    std::string Drag();
    std::string Back();
    std::string Type();
    std::string Idle();
    std::string Leave();
    std::string JumpClock();
    std::string SwitchNetwork();
    std::string Restart();
    std::string Cook();

    Driver& game;
    std::mt19937_64 dice;  // its own, since the game's starts over at every restart
    bool traced;
};

}  // namespace zestora
