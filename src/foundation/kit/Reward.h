// Anything the player can be given, and the one table of its pictures and names.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Language.h"
#include "foundation/config/ItemType.h"
#include "foundation/data/SaveRecords.h"

namespace zestora {

// The ids of what is not an item.
inline constexpr int kAvatarFrameId = 0;
inline constexpr int kGoldId = 100400;
inline constexpr int kRubyId = 100500;
inline constexpr int kUnlimitedEnergyId = 100600;  // counted in minutes

struct RewardEntry : Items {
    RewardEntry(int id, int quantity) : Items{id, quantity} {}
    RewardEntry(ItemType item, int quantity) : RewardEntry(ItemId(item), quantity) {}
    bool operator==(const RewardEntry&) const = default;

    // Adds it to the save in memory. An avatar frame is granted by whoever offers it.
    void Pay() const;
    // "250", or "15 min".
    Phrase QuantityText() const;
};

struct Reward {
    int gold = 0;
    int rubies = 0;
    int energyMinutes = 0;
    std::vector<RewardEntry> items{};
    bool avatarFrame = false;

    // Any of the ids above, or an item's.
    Reward& Add(RewardEntry entry);
    // Parallel lists, as tables and servers give them. What one has beyond the other is logged and left out.
    Reward& AddItems(const std::vector<int>& ids, const std::vector<int>& amounts);
    // Frame, gold, rubies and energy where there is any, then every item.
    std::vector<RewardEntry> Entries() const;
    // Without motion and without saving.
    void Pay() const;
};

// An unknown id looks like gold.
std::string ItemPicture(int id);
Phrase ItemName(int id);
inline std::string ItemPicture(ItemType item) { return ItemPicture(ItemId(item)); }
inline Phrase ItemName(ItemType item) { return ItemName(ItemId(item)); }

}  // namespace zestora
