// One booster of the shop: three of it for rubies, the first time perhaps for nothing.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class KitButton;
class Sprite;
class Text;
class TooltipController;

class ShopItemBtnController : public Component {
public:
    ShopItemBtnController(ItemType item, bool isFirstFree) : itemId(item), canClaimFree(isFirstFree) {}

    void OnClickBuy();
    void OnClickInfo();
    void OnClickItemIcon();

private:
    void Awake() override;
    void OnEnable() override;
    bool IsFreePurchaseDue() const;
    bool IsHintDue() const;
    void ShowPrice();
    void ShowCount();
    void FlyItemsIn();

    ItemType itemId;
    bool canClaimFree;
    int itemsInFlight = 0;
    Sprite* background = nullptr;
    Node* itemIcon = nullptr;
    Node* lock = nullptr;
    Text* itemCount = nullptr;
    TooltipController* tooltip = nullptr;
    KitButton* buyBtn = nullptr;
};

}  // namespace zestora
