// The two pop-ups that introduce a booster in the main menu.
#pragma once

#include "foundation/config/ItemType.h"
#include "foundation/kit/Panel.h"

namespace zestora {

// Recommends a booster for the selected level. Both of its buttons start that level.
class ItemHelperController : public Panel {
public:
    static void Spawn(Callback onPlay) { SpawnPanel<ItemHelperController>(std::move(onPlay)); }

    explicit ItemHelperController(Callback onPlay) : play(std::move(onPlay)) {}

private:
    void Build() override;
    void OnClickContinue();
    void OnClickEquipAndContinue();

    Callback play;
};

// The card of a booster that a win has just unlocked.
class UnlockItemPanelController : public Panel {
public:
    static void Spawn(ItemType item, Callback onContinue) {
        SpawnPanel<UnlockItemPanelController>(item, std::move(onContinue));
    }

    UnlockItemPanelController(ItemType item, Callback onContinue) : itemId(item), then(std::move(onContinue)) {}

    void OnHide() override { OnClickContinue(); }
    void OnClickContinue();

private:
    void Build() override;

    ItemType itemId;
    Callback then;
};

}  // namespace zestora
