// The goal card that opens a level. It shows the rules, then flies their icons into the top bar.
#pragma once

#include "engine/scene/Component.h"
#include "level/loop/LevelGoals.h"

namespace zestora {

class GoalsTarget : public Component {
public:
    GoalsTarget(const LevelGoals& levelGoals, int levelNumber) : goals(levelGoals), levelId(levelNumber) {}

private:
    void Awake() override;
    void Start() override;
    Task Flight();
    void DestroyBlankLayer();

    const LevelGoals goals;
    int levelId;
    Node* blankLayer = nullptr;
    Node* card = nullptr;
    Node* objectiveIcon = nullptr;
    Node* objectiveText = nullptr;
    Node* conditionIcon = nullptr;
};

}  // namespace zestora
