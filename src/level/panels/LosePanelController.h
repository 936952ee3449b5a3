// Closes a lost level: says what was missed, and offers another try or the way back to the upgrades.
#pragma once

#include <string>

#include "foundation/config/LevelRules.h"
#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class Rig;

class LosePanelController : public Panel {
public:
    // `brokenCondition` is None when the level's condition was kept.
    void Init(ObjectiveKind objectiveType, const std::string& objectiveProgress, ConditionKind brokenCondition);
    void OnHide() override { OnClickUpgrade(); }
    void OnClickReplay();
    void OnClickUpgrade();

protected:
    void Build() override { openSound.clear(); }

    bool isLeaving = false;

private:
    Task Reveal();

    Rig* figure = nullptr;
    Node* endPanelFrame = nullptr;  // the cards of the results
    KitButton* replayBtn = nullptr;
    KitButton* upgradeBtn = nullptr;
};

}  // namespace zestora
