/*
 * Describes in one constant table how each station class is started, how its food leaves it and
 * which defaults it has. Callers either walk through all the rows or ask for the row of one class,
 * and both ways lead to the same static data. The rows are filled by position, so a new field in
 * StationClassInfo needs its value in the matching column. The four flags at the end are all bool,
 * and swapping two of them would still compile.
 */
#include "stations/kitchen/StationClass.h"

#include <algorithm>

namespace zestora {

namespace {

using Class = StationClass;
using enum StationStart;
using enum StationDelivery;

// clang-format off
constexpr StationClassInfo kClasses[] = {
    // class                  name               start   delivery       style     burns  events food   tap
    {Class::Bread,           "Bread",           Holder, TapToPlate,    "pan",    true,  true,  true,  true},
    {Class::WhippedCream,    "WhippedCream",    Holder, TapToPlate,    "oven",   true,  true,  true,  true},
    {Class::Waffle,          "Waffle",          Holder, TapToPlate,    "grill",  true,  false, true,  true},
    {Class::Cake,            "Cake",            Holder, TapToPlate,    "oven",   true,  false, true,  true},
    {Class::Croissant,       "Croissant",       Holder, TapToPlate,    "oven",   true,  false, true,  true},
    {Class::Lobster,         "Lobster",         Holder, TapToPlate,    "boil",   true,  false, true,  true},
    {Class::Stewchicken,     "Stewchicken",     Holder, TapToPlate,    "boil",   true,  false, true,  true},
    {Class::GrillPork,       "GrillPork",       Holder, TapToMerge,    "grill",  true,  false, true,  true},
    {Class::Sausage,         "Sausage",         Holder, TapToMerge,    "grill",  true,  false, true,  true},
    {Class::Sashimi,         "Sashimi",         Holder, TapToPlate,    "chop",   false, true,  true,  true},
    {Class::Pizza,           "Pizza",           Plate,  TapToCustomer, "oven",   true,  true,  false, true},
    {Class::Curry,           "Curry",           Tap,    FillsPlates,   "stir",   false, false, false, true},
    {Class::IceCream,        "IceCream",        Tap,    FillsPlates,   "blend",  false, false, false, true},
    {Class::Soup,            "Soup",            Itself, FillsPlates,   "boil",   false, false, false, false},
    {Class::Kachang,         "Kachang",         Itself, FillsPlates,   "blend",  false, false, false, false},
    {Class::Takoyaki,        "Takoyaki",        Holder, FillsPlates,   "pan",    false, false, false, false},
    {Class::Miso,            "Miso",            Holder, FillsPlates,   "boil",   false, false, false, false},
    {Class::FrenchFried,     "FrenchFried",     Tap,    FillsPlates,   "fry",    false, false, false, true},
    {Class::GreenTea,        "GreenTea",        Itself, FillsPlates,   "steam",  false, false, false, true},
    {Class::Koucha,          "Koucha",          Itself, FillsPlates,   "teapot", false, false, false, true},
    {Class::Yakitori,        "Yakitori",        Holder, FillsPlates,   "grill",  false, true,  true,  false},
    {Class::Water,           "Water",           Itself, TapToCustomer, "pour",   false, true,  true,  false},
    {Class::Wine,            "Wine",            Itself, TapToCustomer, "pour",   false, true,  false, true},
    {Class::Bun,             "Bun",             Never,  TapToPlate,    "still",  false, true,  false, true},
    {Class::BurgerBunHolder, "BurgerBunHolder", Never,  FillsPlates,   "still",  false, true,  false, false},
};
// clang-format on

}  // namespace

// The span points at static storage, so it can be kept for as long as the program runs. Its rows
// stand in table order.
std::span<const StationClassInfo> AllStationClasses() { return kClasses; }

// Searches by id, so the rows need not follow the order of the enum. The result is dereferenced
// without a check, which means that every enumerator must have a row: add both together. For Pizza
// the search stops at the eleventh row, which says that a tap on its plate starts it, a tap serves
// it to a customer, and it can burn.
const StationClassInfo& InfoOf(StationClass id) { return *std::ranges::find(kClasses, id, &StationClassInfo::id); }

}  // namespace zestora
