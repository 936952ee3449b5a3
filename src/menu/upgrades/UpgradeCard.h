// The right half of an upgrade tab: the selected item, what the next level brings, and the step that is due.
#pragma once

#include "engine/scene/Component.h"
#include "menu/upgrades/UpgradeItem.h"

namespace zestora {

class IconLabel;
class KitButton;
class ProgressBar;
class Text;
class UpgradeController;

class UpgradeCard : public Component {
public:
    explicit UpgradeCard(UpgradeController& owner) : panel(owner) {}

    void ShowItem(const UpgradeItem& item);
    // The offer, the delivery, the claim or the crown of the last level.
    void ShowPhase(const UpgradeItem& item, bool isFinishFree);
    void ShowSpeedUp(bool shown);
    // The next step's button appears under the finger: a double tap must not spend on it.
    void PauseTaps();

    Node& Picture() const { return *picture; }
    Node& UpgradeButton() const;

private:
    void Awake() override;
    void BuildOffer();
    void BuildDelivery();
    void BuildEndings();
    void ShowValues(const UpgradeItem& item);
    void ShowDelivery(const UpgradeItem& item, bool isFinishFree);

    UpgradeController& panel;
    Text* itemName = nullptr;
    Node* picture = nullptr;
    Node* stars = nullptr;
    Node* values = nullptr;

    Node* upgradeBeforeObject = nullptr;
    IconLabel* rewardExp = nullptr;
    IconLabel* deliveredTimeTotal = nullptr;
    KitButton* upgradeBtn = nullptr;
    IconLabel* upgradePrice = nullptr;

    Node* upgradingObject = nullptr;
    ProgressBar* progress = nullptr;
    Node* progressTruck = nullptr;
    KitButton* speedUpBtn = nullptr;
    KitButton* finishBtn = nullptr;
    IconLabel* finishCost = nullptr;
    KitButton* freeFinishBtn = nullptr;

    Node* upgradeAfterObject = nullptr;
    Node* maximumObject = nullptr;
};

}  // namespace zestora
