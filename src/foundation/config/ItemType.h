// The ids of the boosters and continue items, as configuration, saves and servers carry them.
#pragma once

namespace zestora {

enum class ItemType {
    None = 0,
    Anti_OverCook = 100000,
    Add_Customers = 100100,
    Add_Seconds = 100200,
    Second_Chance = 100300,
    Pudding = 101000,
    IceCream = 102000,
    Double_Coin = 110000,
    Instant_Cook = 120000,
    AutoServe = 130000,
};

constexpr int ItemId(ItemType item) { return static_cast<int>(item); }

}  // namespace zestora
