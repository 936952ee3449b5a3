// The station classes that a kitchen file can name, and how a player works each of them.
#pragma once

#include <span>
#include <string_view>

namespace zestora {

enum class StationClass {
    Bread,
    WhippedCream,
    Waffle,
    Cake,
    Croissant,
    Lobster,
    Stewchicken,
    GrillPork,
    Sausage,
    Sashimi,
    Pizza,
    Curry,
    IceCream,
    Soup,
    Kachang,
    Takoyaki,
    Miso,
    FrenchFried,
    GreenTea,
    Koucha,
    Yakitori,
    Water,
    Wine,
    Bun,
    BurgerBunHolder,
};

// What sets a station cooking.
enum class StationStart {
    Holder,  // a tap on a holder that feeds it
    Tap,     // a tap on the station
    Plate,   // a tap on its pizza plate
    Itself,
    Never,  // it has nothing to cook
};

// How the food leaves it.
enum class StationDelivery {
    TapToPlate,     // a tap puts it on an empty plate
    TapToMerge,     // a tap adds it to the food on a plate
    TapToCustomer,  // a tap serves it
    FillsPlates,    // it goes onto the free plates by itself
};

struct StationClassInfo {
    StationClass id;
    std::string_view name;
    StationStart start;
    StationDelivery delivery;
    std::string_view defaultStyle;
    bool burns = false;
    bool worksInEvents = false;
    bool showsFood = false;   // draws what it makes even when the kitchen names no food picture
    bool hasTapArea = false;  // of its own
};

std::span<const StationClassInfo> AllStationClasses();
const StationClassInfo& InfoOf(StationClass id);

}  // namespace zestora
