// The rules of the ice-cream truck, which fills one batch of the ice-cream booster over wall-clock time. Its state
// lives in the save.
#pragma once

#include <array>
#include <string>

namespace zestora::IceCreamTruck {

struct Milestone {
    int batch;
    int storage;
    int waitSeconds;
    int upgradeCost;  // rubies, to reach this level
};

inline constexpr std::array<Milestone, 8> kMilestones{{
    {5, 20, 14400, 0},
    {8, 30, 13500, 150},
    {11, 40, 12600, 250},
    {14, 50, 11700, 350},
    {17, 60, 10800, 450},
    {20, 70, 9900, 550},
    {23, 80, 9000, 650},
    {25, 90, 8100, 750},
}};

enum class State { Waiting, Ready, Full };

bool IsUnlocked();
// Counts from zero.
int Level();
const Milestone& Current();
// Null at the top level.
const Milestone* Next();
// Of the rig "truck/truck".
std::string Skin();

int Stock();
int SecondsLeft();
State CurrentState();
// The batch, cut down to the free room.
int ClaimAmount();
int FinishPrice();

// Takes the time since the last step off the wait, however long ago that was.
void CountDown();
// Whatever the timer shows. Starts the next batch, saves, and returns the number given.
int Claim();
// These two take their price without asking whether the player has it, and save.
void FinishNow();
void Upgrade();

}  // namespace zestora::IceCreamTruck
