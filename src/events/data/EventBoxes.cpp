/*
 * Fixes what the key boxes after levels 5, 10 and 15 pay, and gives nothing for other levels.
 */
#include "events/data/EventBoxes.h"

namespace zestora {
namespace {

// Rubies and energy stay the same whatever the argument; only the boosters grow, from one of each
// after level 10 to two after level 15.
Reward GrandPrize(int ofEachBooster) {
    using enum ItemType;
    Reward reward{.rubies = 50, .energyMinutes = 120};
    for (const ItemType item :
         {Anti_OverCook, Double_Coin, Instant_Cook, Add_Customers, Add_Seconds, Second_Chance, Pudding}) {
        reward.items.emplace_back(item, ofEachBooster);
    }
    return reward;
}

}  // namespace

std::optional<Reward> BoxRewardAfter(int level) {
    switch (level) {
        case kLevelsPerBox: return Reward{.energyMinutes = 60, .items = {{ItemType::Second_Chance, 3}}};
        case 2 * kLevelsPerBox: return GrandPrize(1);
        case 3 * kLevelsPerBox: return GrandPrize(2);
        default: return std::nullopt;
    }
}

}  // namespace zestora
