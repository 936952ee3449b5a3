// The two stations that brew by themselves for their own plates, and serve a cup when they are tapped.
#pragma once

#include "stations/machines/BatchMachine.h"

namespace zestora {

class TeaMachine : public BatchMachine {
public:
    // Serves the first cup. A brew under way is abandoned, and starts again on the next frame.
    void OnSelect() override;

protected:
    TeaMachine() : BatchMachine({.starts = Starts::ByItself, .foodFollowsMachineLevel = true}) {}

    bool IsWanted() const;
    void ServeCupOn(ServePlateController& plate);
};

// Fills every free plate with each brew.
class GreenTeaMachine : public TeaMachine {
public:
    // Serves the cup on the first plate, and no other.
    bool ServeFood() override;

private:
    void HandOut() override;
};

// A pot that moves onto one free plate at a time and brews there, the faster the higher its level.
class KouchaMachineController : public TeaMachine {
public:
    bool FillIngredent() override;

private:
    void Start() override;
    void WhileStandby() override;
    void HandOut() override;

    ServePlateController* readyPlate = nullptr;
    Vec2 defaultKouchaPos{0, 0};
};

}  // namespace zestora
