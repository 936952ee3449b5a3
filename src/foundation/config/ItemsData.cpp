/*
 * Answers questions about boosters from a loaded table. A query by item type searches the list for
 * its entry and passes the question on to that entry, or gives a fallback when there is none. The
 * entry parses its unlock text at each call and compares it with the saved level states, so
 * nothing here has to be refreshed after a win.
 */
#include "foundation/config/ItemsData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "platform/storage/Record.h"

namespace zestora {

ItemData::UnlockCondition ItemData::GetUnlockCondition() const {
    // A text that does not parse as a pair counts as "1_1", which leaves the item unlocked.
    const auto [chapter, level] = ParseIntPair(unlock).value_or(std::pair(1, 1));
    return {chapter, level};
}

bool ItemData::IsUnlock() const {
    const auto [chapter, level] = GetUnlockCondition();
    // The item opens once the level before its own has been won: "2_5" needs a win in level 4 of
    // chapter 2. A first level has no predecessor in its chapter, so it opens without a look at
    // the save.
    return level == 1 || DataController::Instance().GetLevelState(chapter, level - 1) > 0;
}

Phrase ItemData::GetItemUnlockMessage() const {
    const auto [chapter, level] = GetUnlockCondition();
    // Names the level to win, not the one where the item opens: "2_5" gives 4 and the text
    // "res_name_2".
    return Tr("item_panel_message", level - 1, Language::Get("res_name_" + std::to_string(chapter)));
}

void ItemData::Fields(RecordIo& io) {
    io("id", id);
    io("itemName", itemName);
    io("unlock", unlock);
    io("cost", cost);
}

void ItemData::Validate() const {
    const auto condition = ParseIntPair(unlock);
    Require(condition && condition->first >= 1 && condition->second >= 1, "unlock must be \"<chapter>_<level>\"");
    Require(cost >= 0, "cost is negative");
}

const ItemData* ItemsData::GetItemDataById(ItemType item) const {
    const auto entry = std::ranges::find(items, item, &ItemData::id);
    return entry == items.end() ? nullptr : &*entry;
}

std::string ItemsData::GetItemName(ItemType item) const {
    const ItemData* entry = GetItemDataById(item);
    return entry ? entry->itemName : std::string();
}

bool ItemsData::IsItemUnlock(ItemType item) const {
    const ItemData* entry = GetItemDataById(item);
    return entry != nullptr && entry->IsUnlock();
}

Phrase ItemsData::GetItemUnlockMessage(ItemType item) const {
    const ItemData* entry = GetItemDataById(item);
    return entry ? entry->GetItemUnlockMessage() : Phrase();
}

int ItemsData::GetItemCost(ItemType item) const {
    const ItemData* entry = GetItemDataById(item);
    // Validate rejects negative costs, so -1 cannot be mistaken for a price, while 0 remains a
    // valid one.
    return entry ? entry->cost : -1;
}

ItemType ItemsData::GetRandomItemId() const {
    std::vector<ItemType> unlocked;
    for (const ItemData& item : items) {
        if (item.IsUnlock()) unlocked.push_back(item.id);
    }
    return unlocked.empty() ? ItemType::None : Random::Pick(unlocked);
}

void ItemsData::Fields(RecordIo& io) { io("items", items); }

void ItemsData::Validate() const { Require(!items.empty(), "items must not be empty"); }

}  // namespace zestora
