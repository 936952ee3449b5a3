// The booster table ("item_config"): names, ruby prices and the levels that unlock them.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Language.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class RecordIo;

struct ItemData {
    struct UnlockCondition {
        int chapter = 0;
        int level = 0;
    };

    ItemType id = ItemType::None;
    std::string itemName;
    std::string unlock;  // "<chapter>_<level>": the first level at which the item can be used
    int cost = 0;

    bool IsUnlock() const;
    UnlockCondition GetUnlockCondition() const;
    Phrase GetItemUnlockMessage() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct ItemsData {
    std::vector<ItemData> items;

    // For an item that the table lacks these give null, "", false, "" and -1.
    const ItemData* GetItemDataById(ItemType item) const;
    std::string GetItemName(ItemType item) const;
    bool IsItemUnlock(ItemType item) const;
    Phrase GetItemUnlockMessage(ItemType item) const;
    int GetItemCost(ItemType item) const;

    // One of the unlocked items; ItemType::None when there is none.
    ItemType GetRandomItemId() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
