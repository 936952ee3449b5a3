// Counts serves that follow each other quickly, and pays a bonus for the third, fourth and fifth of a run.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class ComboBarController : public Component, public Singleton<ComboBarController> {
public:
    static constexpr int kLongestCombo = 5;

    bool isTut = false;  // the bar does not run down until its first bonus

    int Combo() const { return combo; }
    // The step after the longest combo is 1.
    void SetCombo(int value);
    // Shows nothing for a combo that pays no bonus.
    void SpawnComboEffect(Vec3 spawnPos, int shownCombo);

private:
    void Awake() override;
    void Update() override;
    void PayBonus();

    int combo = 0;
    double comboTimeStamp = 0;
    double runDownSeconds = 0;
    Sprite* comboCountDown = nullptr;
    std::array<Node*, kLongestCombo> comboLevels{};
};

}  // namespace zestora
