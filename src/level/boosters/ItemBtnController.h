// The booster buttons of a level map. A tick puts the booster into LevelDataController::items; whoever starts the
// level takes it from stock.
#pragma once

#include "engine/core/Math.h"
#include "level/boosters/BoosterButton.h"
#include "level/ports/BoosterHints.h"

namespace zestora {

class ItemBtnController : public BoosterButton {
public:
    using BoosterButton::BoosterButton;

    bool IsTicked() const override;
    // Drops a tick made since the button was last enabled.
    void OnSelectLevelChange();
    // Points at the button, if its booster is the recommended one, until the next press.
    void ShowHelperHandTutorial();

private:
    void OnEnable() override;
    void OnClickUnlocked() override;
    void OpenShop();
    void ShowEquipTutorial();
    void ShowHintOnce(BoosterHints::Hint hint);
    Task HideHandOnPress();

    bool isActive = false;
    Handle<Node> helperHand;
};

// The four buttons in a row, 620 x 140.
class BoosterRow : public Component {
public:
    static BoosterRow& Create(Node& parent, Vec2 at = {});

    // Call it when the player selects another level.
    void OnSelectLevelChange();

private:
    std::vector<ItemBtnController*> buttons;
};

}  // namespace zestora
