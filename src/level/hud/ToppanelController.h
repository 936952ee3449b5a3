// The level's top bar: the limit, the condition, the active boosters, the objective counter, the shop sign, the combo
// bar and the boost and pause buttons.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "level/loop/LevelGoals.h"

namespace zestora {

class ProgressBar;
class Sprite;
class Text;

class ToppanelController : public Component, public Singleton<ToppanelController> {
public:
    explicit ToppanelController(const LevelGoals& levelGoals) : goals(levelGoals) {}

    Node& ObjectiveIcon() const { return *objectiveIcon; }
    Node& LimitCounter() const { return *limitCounter; }
    Node& ConditionIcon() const { return *conditionIcon; }
    // A row for the icons of the active boosters.
    Node& BoosterShelf() const { return *boosterShelf; }

    // Counts up to the gain, with a bounce and a sound.
    void UpdateObjectiveGain(int gain);
    // Flickers once little is left.
    void DisplayGameLimit(int remaining);
    // A continue that lifts the limit well clear of the warning ends the flicker.
    void OnLimitExtended(int amount);
    void CloseShop();
    void ShowBoostBtn(bool isshow);
    void OnClickBoostBtn();

private:
    void Awake() override;
    void BuildLimit();
    void BuildObjective();
    void BuildSign();
    void BuildButtons();
    void ShowGain(int gain, float fill);
    int WarningLevel() const;

    const LevelGoals goals;
    int objectiveGain = 0;
    std::optional<int> shownLimit;
    bool isWarningLimit = false;

    Node* objectiveIcon = nullptr;
    Node* limitCounter = nullptr;
    Node* conditionIcon = nullptr;
    Node* completedMark = nullptr;
    Node* boosterShelf = nullptr;
    Node* boostBtn = nullptr;
    ProgressBar* objectiveProgress = nullptr;
    Text* limitText = nullptr;
    Sprite* closeIcon = nullptr;
    Text* signText = nullptr;
};

}  // namespace zestora
