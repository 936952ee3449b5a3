// Sells three of a booster for rubies without leaving the level. Too few rubies open the store's offers in turn.
#pragma once

#include "foundation/config/ItemType.h"
#include "foundation/kit/Panel.h"

namespace zestora {

class OfferRotation;

class GamePlayBuyItemPanelController : public Panel {
public:
    // `closeCallBack` runs when the panel has closed, bought or not.
    static void Spawn(ItemType item, Callback closeCallBack = {});

    GamePlayBuyItemPanelController(ItemType item, Callback onClose) : itemId(item), closeCallBack(std::move(onClose)) {}

    void OnHide() override { Close(closeCallBack); }

private:
    void Build() override;
    void OnClickBuy();
    void OnClickBuyRuby();

    ItemType itemId;
    Callback closeCallBack;
    OfferRotation* offers = nullptr;
};

}  // namespace zestora
