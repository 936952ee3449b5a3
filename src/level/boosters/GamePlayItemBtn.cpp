/*
 * Ticks boosters in the panels of a running level without spending them. A click only edits the
 * choices held by BuyBoostController, while IsTicked also counts the boosters that are already
 * active.
 */
#include "level/boosters/GamePlayItemBtn.h"

#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Parts.h"
#include "foundation/kit/Reward.h"
#include "level/boosters/BuyBoostController.h"

namespace zestora {

bool GamePlayItemBtn::IsTicked() const {
    return LevelDataController::Instance().CheckItemActive(itemId) || BuyBoostController::Instance().IsChosen(itemId);
}

void GamePlayItemBtn::OnClickUnlocked() {
    // An active booster cannot be unticked here; only a choice that is still unconfirmed can be
    // taken back.
    if (LevelDataController::Instance().CheckItemActive(itemId)) return;
    BuyBoostController& boosts = BuyBoostController::Instance();
    if (boosts.IsChosen(itemId))
        boosts.RemoveItem(itemId);
    else if (Quantity() > 0)
        boosts.AddItem(itemId);
    else
        boosts.OnClickOpenBuyItemPanel(itemId);
}

void AddGamePlayItemBtns(Node& parent, Vec2 at) {
    constexpr float kStep = 212;
    Node& tray = Kit::Box(parent, "kit/inset", at, {880, 260}).GetNode();
    // Centres four buttons on the tray, at -318, -106, 106 and 318. The factor 1.5 fits a count of
    // four only.
    float x = -1.5f * kStep;
    for (const BoosterItem& booster : kToggleBoosters) {
        tray.AddChild(booster.buttonName, {x, 36}).Add<GamePlayItemBtn>(booster.item);
        Kit::Label(tray, ItemName(booster.item), {x, -86}, {kStep - 8, 72}, Kit::Ink(27));
        x += kStep;
    }
}

}  // namespace zestora
