/*
 * Holds a kitchen description against the rules that the builder relies on, and throws a
 * KitchenError at the first one broken, so one run reports one mistake. CheckWiring looks at the
 * description alone, CheckConfiguration and CheckUnlocks compare it with the restaurant's data,
 * and CheckAssets looks for its pictures, rigs and sounds. Names of plates, stations and
 * ingredients are followed without a test for null in many places, so they must resolve before
 * these checks run. CheckUnlocks likewise takes for granted that the machines and ingredients are
 * configured, which CheckConfiguration establishes.
 */
#include "stations/kitchen/KitchenCheck.h"

#include <algorithm>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"
#include "foundation/config/LevelRules.h"
#include "foundation/config/RestaurantData.h"
#include "stations/kitchen/KitchenData.h"
#include "stations/kitchen/KitchenError.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

namespace {

constexpr std::size_t kSkewerPlaces = 5;
constexpr std::size_t kAlignPoints = 3;
// The messages below spell this number out as "three", so they have to change along with it.
constexpr std::size_t kOnePerLevel = kMaxUpgradeLevel;

// The entry of the file that is being checked.
struct Place {
    // List "stations" and name "Pan" give the key "stations[Pan]". Without a name the key is the
    // list alone, which suits single values and mistakes that belong to no entry.
    Place(const KitchenData& kitchen, const std::string& list, const std::string& name)
        : file(kitchen.file), key(name.empty() ? list : list + "[" + name + "]") {}

    // Code after a call may build on the condition, because a false one throws. The reason is put
    // together even when the condition holds, so it must not use anything that the condition is
    // there to prove.
    void Require(bool condition, const std::string& reason) const {
        if (!condition) throw KitchenError(file, key, reason);
    }
    void RequireDrawn(const std::string& picture) const {
        // An empty name passes, since a piece may do without that picture.
        Require(picture.empty() || IsDrawnAtEveryLevel(picture),
                "the picture " + picture + " is missing at some level");
    }
    void RequireDrawnInSomeState(const std::string& picture) const {
        Require(picture.empty() || IsDrawnInSomeState(picture), "the picture " + picture + " is missing at some level");
    }
    void RequireRig(const std::string& rig) const {
        // An empty name is not let through, unlike that of a picture, so a caller whose rig is
        // optional has to test it first.
        Require(Resources::Locate("rigs/" + rig + ".json").has_value(), "there is no rig " + rig);
    }

    std::string file;
    std::string key;
};

bool Has(const std::vector<std::string>& names, const std::string& name) { return std::ranges::count(names, name) > 0; }

void CheckStation(const KitchenData& kitchen, const KitchenStation& station) {
    const Place place(kitchen, "stations", station.name);
    const StationClassInfo& info = station.Info();
    place.Require(!kitchen.isEvent || info.worksInEvents, "this class cannot stand in an event kitchen");
    // Only a station that serves the customer straight away can do without plates.
    place.Require(info.delivery == StationDelivery::TapToCustomer || !station.plates.empty(), "it needs \"plates\"");
    // A first unit with the station's own name means that "at" was a single point. AddGroup would
    // then leave the group nameless, and the name would lead to the unit.
    place.Require(station.group == StationGroup::None || station.units.front().name != station.name,
                  "a group needs a list of points in \"at\"");
    // AddStation makes the common tap area only for a group, while AddUnit leaves out the single
    // ones, so a lone unit would get no taps at all.
    place.Require(!station.tapTogether || station.group != StationGroup::None, "\"tapTogether\" needs several units");
    if (info.start == StationStart::Holder) {
        for (const KitchenUnit& unit : station.units) {
            const auto feedsIt = [&](const KitchenHolder& holder) { return Has(holder.feeds, unit.name); };
            // Asked of each unit by itself: a holder that feeds the first does nothing for the
            // second.
            place.Require(std::ranges::any_of(kitchen.holders, feedsIt), "no holder feeds " + unit.name);
        }
    }
    for (const std::string& name : station.plates) {
        const bool holdsSkewers = kitchen.FindPlate(name)->plateClass == PlateClass::Yakitori;
        // The comparison works both ways. It refuses an ordinary plate at a Yakitori grill, and a
        // Yakitori plate at any other station.
        place.Require(holdsSkewers == (info.id == StationClass::Yakitori), "Yakitori plates and grills go together");
    }
    if (station.group == StationGroup::MultiMiso) {
        // The builder hands out the plates by the index of the unit, and would reach past the end
        // of a shorter list.
        place.Require(station.plates.size() == station.units.size(), "it needs one plate for each unit");
    }
    switch (info.id) {
        case StationClass::Pizza: place.Require(kitchen.isEvent, "a pizza oven stands only in an event kitchen"); break;
        case StationClass::Wine: place.Require(station.slots.size() == kOnePerLevel, "it needs three \"slots\""); break;
        case StationClass::Yakitori:
            place.Require(station.look.foodAt.size() == kOnePerLevel, "it needs three points in \"foodAt\"");
            break;
        default: break;
    }
}

void CheckPlate(const KitchenData& kitchen, const KitchenPlate& plate) {
    const Place place(kitchen, "plates", plate.name);
    // The id may be the plate's own or come from its station; with neither it is still 0.
    place.Require(plate.machineId != 0, "it needs a \"machine\", or a station with one that names it");
    place.Require(plate.align.empty() || (plate.align.size() == kAlignPoints && plate.units.size() > 1),
                  "\"align\" needs three points and at least two plates");
    if (plate.plateClass == PlateClass::Yakitori) {
        place.Require(plate.slots.size() == kSkewerPlaces, "it needs five \"slots\"");
        // The builder takes the skewers' food from the owner, and follows it without a test.
        place.Require(!plate.owner.empty(), "it belongs to its grill, and names no \"machine\"");
    }
    if (plate.plateClass == PlateClass::Pizza) {
        const KitchenStation* oven = kitchen.FindStation(plate.oven);
        // The test for null comes first, so a name that leads nowhere gets this message as well.
        place.Require(oven && oven->stationClass == StationClass::Pizza, "\"oven\" must name a Pizza station");
    }
}

void CheckSource(const Place& place, const KitchenPiece& source) {
    place.Require(!source.picture.empty(), "it needs a \"picture\"");
    // AddSource uses only the first unit's point, so further ones would vanish without a word.
    place.Require(source.units.front().name == source.name, "\"at\" must be one point");
}

// Whether an ingredient can join a dish that already lies on the plate: from a topping, or from a
// station whose food is merged by a tap. One lambda serves both, since they have the same two
// fields.
bool CanAdd(const KitchenData& kitchen, int ingredientId, const std::string& plate) {
    const auto gives = [&](const auto& source) {
        return source.ingredientId == ingredientId && Has(source.plates, plate);
    };
    const auto merges = [&](const KitchenStation& station) {
        return station.Info().delivery == StationDelivery::TapToMerge && gives(station);
    };
    return std::ranges::any_of(kitchen.toppings, gives) || std::ranges::any_of(kitchen.stations, merges);
}

bool CanMake(const KitchenData& kitchen, const KitchenFood& dish) {
    for (const KitchenStation& station : kitchen.stations) {
        const StationClassInfo& info = station.Info();
        // The first ingredient is the one that begins the dish; the order of the others does not
        // matter.
        if (station.ingredientId != dish.ingredientIds.front()) continue;
        // These stations add to what is on a plate or start from it, so they cannot begin a dish.
        if (info.delivery == StationDelivery::TapToMerge || info.start == StationStart::Plate) continue;
        // Nothing has to be added, so the plates do not matter, and a station without any will do.
        if (dish.ingredientIds.size() == 1) return true;
        for (const std::string& plate : station.plates) {
            const auto reachesPlate = [&](int id) { return CanAdd(kitchen, id, plate); };
            // All the other ingredients must reach the same plate. If the second reaches only
            // plate A and the third only plate B, the dish cannot be finished on either, and the
            // next station is tried.
            if (std::all_of(dish.ingredientIds.begin() + 1, dish.ingredientIds.end(), reachesPlate)) return true;
        }
    }
    return false;
}

std::string NameOf(const KitchenData& kitchen, const KitchenFood& dish) {
    std::string name;
    // Ingredients "bun" and "sausage" give "bun+sausage". A dish is known in messages by this
    // name.
    for (const int id : dish.ingredientIds) name += (name.empty() ? "" : "+") + kitchen.FindIngredient(id)->name;
    return name;
}

void CheckStationUnlock(const KitchenData& kitchen, const KitchenStation& station, const RestaurantData& restaurant) {
    const Place place(kitchen, "stations", station.name);
    // An unlock of 0 counts as 1, so that a machine unlocked at 1 is not taken to come too late
    // for it.
    const int firstOrder = std::max(1, restaurant.Ingredient(station.ingredientId).unlock);
    const auto requireBy = [&](int unlock, const std::string& piece) {
        // Equal levels are fine: a machine unlocked at 4 serves an ingredient unlocked at 4, but
        // not one unlocked at 3.
        place.Require(unlock <= firstOrder, piece + " is unlocked later than the ingredient that it is needed for");
    };
    if (station.machineId != 0) requireBy(restaurant.Machine(station.machineId).unlock, station.name);
    for (const std::string& plate : station.plates) {
        requireBy(restaurant.Machine(kitchen.FindPlate(plate)->machineId).unlock, plate);
    }
    for (const KitchenHolder& holder : kitchen.holders) {
        if (!Has(holder.feeds, station.units.front().name)) continue;
        requireBy(restaurant.Ingredient(holder.ingredientId).unlock, holder.name);
    }
}

}  // namespace

void CheckWiring(const KitchenData& kitchen) {
    for (const KitchenStation& station : kitchen.stations) CheckStation(kitchen, station);
    for (const KitchenPlate& plate : kitchen.plates) CheckPlate(kitchen, plate);
    for (const KitchenHolder& holder : kitchen.holders) {
        const Place place(kitchen, "holders", holder.name);
        CheckSource(place, holder);
        place.Require(!holder.feeds.empty(), "it needs \"feeds\"");
        for (const std::string& unit : holder.feeds) {
            // The counterpart of the rule in CheckStation: there each unit that starts from a
            // holder must have one, here a holder may feed no other kind.
            place.Require(kitchen.FindStation(unit)->Info().start == StationStart::Holder,
                          unit + " is not filled from a holder");
        }
    }
    for (const KitchenTopping& topping : kitchen.toppings) {
        const Place place(kitchen, "toppings", topping.name);
        CheckSource(place, topping);
        place.Require(!topping.plates.empty(), "it needs \"plates\"");
    }
    for (const KitchenFood& food : kitchen.foods) {
        // A food that is not marked as a dish need not be one that the stations can make.
        if (!food.isDish) continue;
        Place(kitchen, "dishes", NameOf(kitchen, food))
            .Require(CanMake(kitchen, food), "no station begins it on a plate that the other ingredients reach");
    }
}

void CheckConfiguration(const KitchenData& kitchen, const RestaurantData& restaurant) {
    // The machines that some station or plate stands for, gathered so that the configured ones can
    // be held against them afterwards.
    std::set<int> placed;
    const auto checkMachine = [&](const Place& place, int id, std::size_t room) {
        const MachineData* machine = restaurant.GetMachine(id);
        // Guards the pointer for the next line.
        place.Require(machine, "the configuration has no machine " + std::to_string(id));
        // The highest count must fit: counts of 1, 2 and 3 fail with two places. A room of 0
        // switches this comparison off.
        place.Require(room == 0 || std::ranges::max(machine->machineCounts) <= static_cast<int>(room),
                      "machineCounts asks for more units than \"at\" places");
        placed.insert(id);
    };
    for (const KitchenStation& station : kitchen.stations) {
        // Without a group the units are not shown by count, so there is nothing to compare.
        const std::size_t room = station.group == StationGroup::None ? 0 : station.units.size();
        if (station.machineId != 0) checkMachine({kitchen, "stations", station.name}, station.machineId, room);
    }
    for (const KitchenPlate& plate : kitchen.plates) {
        // AddPlates gives Yakitori plates no PlateLevelController, so the machine's counts are not
        // held against their number.
        const std::size_t room = plate.plateClass == PlateClass::Yakitori ? 0 : plate.units.size();
        checkMachine({kitchen, "plates", plate.name}, plate.machineId, room);
    }
    // The other direction, possible only after both loops above. The message names the list alone,
    // as the entry at fault is the one that is absent.
    for (const MachineData& machine : restaurant.machines) {
        Place(kitchen, "stations", "")
            .Require(placed.contains(machine.id), "the configured " + machine.machineName + " stands nowhere");
    }
    for (const KitchenIngredient& ingredient : kitchen.ingredients) {
        Place(kitchen, "ingredients", ingredient.name)
            .Require(restaurant.GetIngredient(ingredient.id), "the configuration has no ingredient of its id");
    }
    // Together with the loop above, this makes the two sets of ingredient ids the same.
    for (const IngredientData& ingredient : restaurant.ingredients) {
        Place(kitchen, "ingredients", "")
            .Require(kitchen.FindIngredient(ingredient.id),
                     "the configured " + ingredient.ingredientName + " is missing");
    }
}

void CheckUnlocks(const KitchenData& kitchen, const RestaurantData& restaurant) {
    for (const KitchenStation& station : kitchen.stations) CheckStationUnlock(kitchen, station, restaurant);
}

void CheckAssets(const KitchenData& kitchen) {
    Place(kitchen, "room", "").RequireDrawn(kitchen.room);
    Place(kitchen, "counter", "").RequireDrawn(kitchen.counter);
    // Music is required, unlike a station's sound, which may be left empty.
    Place(kitchen, "music", "").Require(Audio::Exists(kitchen.music), "there is no " + kitchen.music);
    for (const KitchenDecor& decor : kitchen.decor) {
        const Place place(kitchen, "decor", "");
        place.RequireDrawn(decor.picture);
        if (!decor.rig.empty()) place.RequireRig(decor.rig);
    }
    for (const KitchenIngredient& ingredient : kitchen.ingredients) {
        const Place place(kitchen, "ingredients", ingredient.name);
        place.RequireDrawn(ingredient.picture);
        place.RequireDrawn(ingredient.top);
    }
    for (const KitchenFood& food : kitchen.foods) {
        // A food may be drawn in several layers, and each must have its picture at every level.
        for (const std::string& layer : food.layers)
            Place(kitchen, "dishes", NameOf(kitchen, food)).RequireDrawn(layer);
    }
    for (const KitchenStation& station : kitchen.stations) {
        const Place place(kitchen, "stations", station.name);
        const StationLook& look = station.look;
        // These four go through the check by state; the base, the lock and the upgrade base below
        // must be drawn at every level.
        for (const auto& part : {station.picture, look.food, look.front, look.tool})
            place.RequireDrawnInSomeState(part);
        place.RequireDrawn(station.base);
        place.RequireDrawn(station.lock);
        place.RequireDrawn(station.upgradeBase);
        // Both rigs are asked of every station, even one that shows only a tray, since an empty
        // name does not pass.
        place.RequireRig(look.style.rig);
        place.RequireRig(look.style.foodRig);
        place.Require(look.style.sound.empty() || Audio::Exists(look.style.sound), "there is no " + look.style.sound);
    }
    for (const auto& plate : kitchen.plates) Place(kitchen, "plates", plate.name).RequireDrawn(plate.picture);
    for (const auto& holder : kitchen.holders) Place(kitchen, "holders", holder.name).RequireDrawn(holder.picture);
    for (const auto& topping : kitchen.toppings) Place(kitchen, "toppings", topping.name).RequireDrawn(topping.picture);
}

}  // namespace zestora
