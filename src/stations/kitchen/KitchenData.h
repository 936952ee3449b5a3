// A kitchen file (assets/kitchens/<scene>.json, described in docs/restaurants.md) as plain records.
// Ingredient names have become ids, picture names carry their atlas, and every reference to other pieces is a list of
// unit names. A unit's name is the name of its node, and so of its control.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "stations/kitchen/StationClass.h"

namespace zestora {

struct KitchenIngredient {
    std::string name;
    int id = 0;
    std::string picture;
    std::string top;  // drawn over the whole dish
    float lift = 0;   // raises the layers that follow
    bool keep = false;
};

// Anything that can lie on a plate: a dish, or the beginning of one.
struct KitchenFood {
    int id = 0;
    std::vector<int> ingredientIds;   // in the order in which they are added
    bool isDish = false;              // customers order it
    std::vector<std::string> layers;  // when not empty, drawn in place of the ingredients
};

struct KitchenUnit {
    std::string name;
    Vec2 at{0, 0};
};

// What stations, plates, holders and toppings have in common.
struct KitchenPiece {
    std::string name;
    std::vector<KitchenUnit> units;  // one named like the piece, or "<name>1", "<name>2"...
    std::string picture;
    std::optional<Rect> tapArea;  // replaces the one taken from the pictures
};

// The motion, effect and sound that stations of many kitchens share (assets/config/cooking_styles.json).
struct CookingStyle {
    std::string rig;
    std::string foodRig;
    std::string sound;
    std::string effect;
};

struct PourStream {
    Vec2 at{0, 0};
    float length = 0;
    Color color;
};

struct StationLook {
    CookingStyle style;
    std::string food;
    std::string front;
    std::string tool;
    std::vector<Vec2> foodAt;  // never empty
    float foodScale = 1;
    Vec2 toolAt{0, 0};
    std::optional<Vec2> clockAt;
    std::optional<Vec2> effectAt;
    std::optional<PourStream> stream;
    bool steams = true;
};

enum class StationGroup { None, Multi, MultiWater, MultiMiso, Crepe };

struct KitchenStation : KitchenPiece {
    StationClass stationClass = StationClass::Bread;
    int machineId = 0;  // 0 only for a bun tray
    int ingredientId = 0;
    std::vector<std::string> plates;
    StationLook look;
    std::vector<Vec2> slots;  // of a wine station's glasses
    StationGroup group = StationGroup::None;
    std::string base;
    Vec2 baseAt{0, 0};
    std::string lock;
    std::string upgradeBase;  // stands in for the base on the upgrade panels, under one unit
    bool tapTogether = false;
    bool showLocked = false;

    const StationClassInfo& Info() const { return InfoOf(stationClass); }
    // The control that a player taps to work that unit.
    const std::string& ControlName(const KitchenUnit& unit) const { return tapTogether ? name : unit.name; }
};

enum class PlateClass { Plate, Orange, Pizza, Yakitori };

struct KitchenPlate : KitchenPiece {
    PlateClass plateClass = PlateClass::Plate;
    int machineId = 0;  // its own, or its owner's
    std::string owner;  // the station that it belongs to; empty when it is a machine of its own
    Vec2 foodAt{0, 0};
    float foodScale = 1;
    std::vector<Vec2> align;
    std::vector<Vec2> slots;  // of a skewer plate
    std::string oven;         // of a pizza plate
};

struct KitchenHolder : KitchenPiece {
    int ingredientId = 0;
    std::vector<std::string> feeds;
};

struct KitchenTopping : KitchenPiece {
    int ingredientId = 0;
    bool isAsparagus = false;
    std::vector<std::string> plates;
    std::vector<std::string> needs;
    std::string holder;
};

struct KitchenDecor {
    std::string picture;
    Vec2 at{0, 0};
    bool inRoom = false;
    int ingredientId = 0;  // the picture follows this upgrade level, or the machine's
    int machineId = 0;
    std::string rig;  // what keeps it moving; empty if it stands still
};

struct KitchenData {
    std::string file;
    int restaurant = 0;
    bool isEvent = false;
    std::string music;
    std::string room;
    std::string counter;
    std::optional<Color> shutter;
    std::optional<Vec2> bin;
    std::vector<Vec2> seats;  // empty: the usual ones, and so for the doors
    std::vector<Vec2> doors;
    std::vector<KitchenDecor> decor;
    std::vector<KitchenIngredient> ingredients;
    std::vector<KitchenFood> foods;  // the dishes in the file's order, then their beginnings
    std::vector<KitchenStation> stations;
    std::vector<KitchenPlate> plates;
    std::vector<KitchenHolder> holders;
    std::vector<KitchenTopping> toppings;

    // These give null when there is none.
    const KitchenIngredient* FindIngredient(int id) const;
    const KitchenFood* FindFood(int id) const;
    // By the name of the piece or of one of its units.
    const KitchenStation* FindStation(std::string_view name) const;
    const KitchenPlate* FindPlate(std::string_view name) const;

    // The dishes that a pizza oven takes.
    std::vector<int> BakedBy(const KitchenStation& oven) const;
};

}  // namespace zestora
