/*
 * Gathers what the player is given, pays it into the save in memory and finds its picture and
 * name. Add and AddItems fill a Reward, Entries flattens it into a list, and Reward::Pay lets each
 * entry of that list add itself to DataController. The id alone decides how an entry is paid and
 * how it looks.
 */
#include "foundation/kit/Reward.h"

#include <algorithm>
#include <array>
#include "engine/core/Log.h"
#include "foundation/data/DataController.h"

namespace zestora {

namespace {

struct ItemLook {
    int id;
    const char* picture;
    const char* nameKey;
};

// Gold must stay first, because LookOf falls back to the front row. Raising the size without
// adding a row would leave one with null strings.
constexpr std::array<ItemLook, 13> kLooks{{
    {kGoldId, "icons/coins", "reward_name_gold"},
    {kRubyId, "icons/ruby", "reward_name_rubies"},
    {kUnlimitedEnergyId, "icons/energy_unlimited", "reward_name_unlimited_energy"},
    {ItemId(ItemType::IceCream), "icons/ice_cream", "reward_name_ice_cream"},
    {ItemId(ItemType::Pudding), "icons/pudding", "reward_name_pudding"},
    {ItemId(ItemType::Anti_OverCook), "icons/anti_overcook", "reward_name_anti_overcook"},
    {ItemId(ItemType::Double_Coin), "icons/double_coin", "reward_name_double_coin"},
    {ItemId(ItemType::Instant_Cook), "icons/instant_cook", "reward_name_instant_cook"},
    {ItemId(ItemType::AutoServe), "icons/auto_serve", "reward_name_auto_serve"},
    {ItemId(ItemType::Add_Customers), "icons/add_customers", "reward_name_add_customers"},
    {ItemId(ItemType::Add_Seconds), "icons/add_seconds", "reward_name_add_seconds"},
    {ItemId(ItemType::Second_Chance), "icons/second_chance", "reward_name_second_chance"},
    {kAvatarFrameId, "icons/avatar_frame", "reward_name_avatar_frame"},
}};

const ItemLook& LookOf(int id) {
    const auto look = std::ranges::find(kLooks, id, &ItemLook::id);
    return look == kLooks.end() ? kLooks.front() : *look;
}

}  // namespace

std::string ItemPicture(int id) { return LookOf(id).picture; }

Phrase ItemName(int id) { return Tr(LookOf(id).nameKey); }

// Adds to what the save holds, so a second call pays again: 50 gold on top of 300 makes 350.
void RewardEntry::Pay() const {
    DataController& data = DataController::Instance();
    switch (itemId) {
        // Without this case the frame's id would reach the default and be added as an item.
        case kAvatarFrameId: break;
        case kGoldId: data.SetGold(data.Gold() + itemQuantity); break;
        case kRubyId: data.SetRuby(data.Ruby() + itemQuantity); break;
        case kUnlimitedEnergyId: data.AddUnlimitedEnergy(itemQuantity); break;
        default: data.AddItem(static_cast<ItemType>(itemId), itemQuantity);
    }
}

Phrase RewardEntry::QuantityText() const {
    return itemId == kUnlimitedEnergyId ? Tr("minutes_short", itemQuantity) : Phrase(std::to_string(itemQuantity));
}

// Currencies and energy merge, items do not: 100 and then 50 gold become one entry of 150, but the
// same item added twice stays two entries. A frame's quantity is ignored.
Reward& Reward::Add(RewardEntry entry) {
    switch (entry.itemId) {
        case kAvatarFrameId: avatarFrame = true; break;
        case kGoldId: gold += entry.itemQuantity; break;
        case kRubyId: rubies += entry.itemQuantity; break;
        case kUnlimitedEnergyId: energyMinutes += entry.itemQuantity; break;
        default: items.push_back(entry);
    }
    return *this;
}

// Three ids with two amounts add two entries. Ids are not sorted into the totals as in Add: a gold
// id stays among the items, yet is still paid as gold.
Reward& Reward::AddItems(const std::vector<int>& ids, const std::vector<int>& amounts) {
    if (ids.size() != amounts.size()) Log::Error("A reward lists {} items but {} amounts", ids.size(), amounts.size());
    for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i) items.emplace_back(ids[i], amounts[i]);
    return *this;
}

// Totals of zero or less are left out, but items are copied whatever their quantity.
std::vector<RewardEntry> Reward::Entries() const {
    std::vector<RewardEntry> entries;
    if (avatarFrame) entries.emplace_back(kAvatarFrameId, 1);
    if (gold > 0) entries.emplace_back(kGoldId, gold);
    if (rubies > 0) entries.emplace_back(kRubyId, rubies);
    if (energyMinutes > 0) entries.emplace_back(kUnlimitedEnergyId, energyMinutes);
    entries.insert(entries.end(), items.begin(), items.end());
    return entries;
}

void Reward::Pay() const {
    for (const RewardEntry& entry : Entries()) entry.Pay();
}

}  // namespace zestora
