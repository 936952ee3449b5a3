// A machine or an ingredient on the upgrade shelves. It stands in a closed parcel until it is unlocked.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "menu/upgrades/UpgradeItem.h"

namespace zestora {

class Rig;
class Sprite;
class UpgradeController;

class UpgradeBtnController : public Component {
public:
    // The node's size is the room that the button has on its shelf.
    UpgradeBtnController(UpgradeController& owner, UpgradeItem shownItem) : item(shownItem), panel(owner) {}

    // Lays the button out for the item's level.
    void Init();
    // The tap: selects the item, or says why it is locked.
    void OnSelect();
    void SetFocused(bool focused);
    // The arrow, the clock or the claim marker, and the blinking star of the level being delivered.
    void ShowMarkers(bool isBlinkOn);

    const UpgradeItem item;

private:
    void Awake() override;
    void ShowItem();
    Task OpenMysteryBox();

    UpgradeController& panel;
    Sprite* card = nullptr;
    Node* focusFrame = nullptr;
    Node* picture = nullptr;
    Node* pipRow = nullptr;
    std::vector<Sprite*> levels;
    Rig* mysteryBox = nullptr;
    Node* recommendTag = nullptr;
    Sprite* marker = nullptr;
    Sequence unpacking;
};

// The two kinds differ only in their item.
using MachineBtnController = UpgradeBtnController;
using IngredientBtnController = UpgradeBtnController;

}  // namespace zestora
