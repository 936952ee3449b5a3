// The energy counter of the top bar. It also gives energy back over time and runs unlimited energy down.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class CounterPill;
class Text;

class EnergyController : public Component {
public:
    static constexpr int ENERGY_REPLENISH_TIME = 1800;

    // Negative when the clock has been set back by more than one interval.
    static int CalculateGainEnergy();
    static int CalculateTimePassUnlimitedEnergy();

    void OpenBuyEnergyPanel();
    // One bolt flies in for each energy gained since the counter was last drawn.
    void PlayIncreaseEnergyEffect();
    // Call after granting unlimited energy.
    void PlayUnlimitedEnergyEffect();

private:
    void Awake() override;
    void Start() override;
    void RestartLoop();
    Task Regenerate();
    void Redraw(double sinceLastEnergy);
    void ShowCount();

    CounterPill* pill = nullptr;
    Text* energyCount = nullptr;
    Node* buyEnergyBtn = nullptr;
    int currentEnergy = 0;
};

}  // namespace zestora
