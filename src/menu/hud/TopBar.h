// The player level, gold and rubies along the top of the menu, and the rewards that fly into them.
//
// A counter shows the stored amount less whatever is still on its way to it. So a fly-in changes no balance, any
// number of them may overlap, and when the last has landed the counter is exact.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace zestora {

class CounterPill;
class ProgressBar;
class Text;

class TopBar : public Component {
public:
    struct Amounts {
        int gold = 0;
        int rubies = 0;
        int experience = 0;
    };

    // From a world position. Add the amount to the save in the same frame.
    void IncreaseCoin(Vec3 spawnPos, int totalGold);
    void IncreaseGem(Vec3 spawnPos, int totalGem);
    void IncreaseExp(Vec3 spawnPos, int totalXp);
    void FlyStar(Vec3 spawnPos, Node& target);

    // Keeps amounts that are already stored off the counters, until their fly-ins start.
    void HoldBack(Amounts amounts) { heldBack = amounts; }

private:
    struct Counter {
        Node* icon = nullptr;
        int inFlight = 0;
        int from = 0;
        int target = 0;
        int shown = 0;
        double changedAt = 0;

        // Counts towards the value; true when `shown` has changed.
        bool Follow(int value);
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    Amounts Arrived() const;
    void UpdateXP();
    Callback Landing(Counter& counter, int share, const char* sound);
    Task SpawnCoinProps(Vec3 spawnPos, int totalGold);
    Task SpawnGemProps(Vec3 spawnPos, int totalGem);
    Task SpawnExpProps(Vec3 spawnPos, int totalXp);

    Amounts heldBack;
    Counter gold, rubies, experience;
    CounterPill* goldPill = nullptr;
    CounterPill* rubyPill = nullptr;
    ProgressBar* xpProgressBar = nullptr;
    Text* levelText = nullptr;
};

}  // namespace zestora
