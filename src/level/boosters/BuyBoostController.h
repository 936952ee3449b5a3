// The toggle boosters during a level: their icons in the top bar, the boost panel, and the boosters ticked in a panel
// and not yet confirmed.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class BuyBoostController : public Component, public Singleton<BuyBoostController> {
public:
    // Stops the level and opens the boost panel.
    void Init();

    void AddItem(ItemType item);
    void RemoveItem(ItemType item) { std::erase(activeItems, item); }
    bool IsChosen(ItemType item) const;
    // Takes one of each ticked booster from stock and makes it active.
    void OnContinue();
    // Shows the icons of the active boosters, and reports each the first time.
    void DisplayActiveIcon();
    void OnBoostPanelClosed();
    // For the boost panel and the pause panel alike.
    void OnClickOpenBuyItemPanel(ItemType item);

private:
    void Start() override { Run(Introduce()); }
    Task Introduce();
    void ShowIcon(ItemType item);

    std::vector<ItemType> activeItems;  // ticked since the last confirmation
    std::vector<ItemType> shownItems;
    int addActiveAmount = 0;
};

}  // namespace zestora
