/*
 * Reads plates, stations, holders and toppings. ReadPiece fills in what they share and claims
 * their names in one set, so that a name leads to one piece or unit only. A reference in the file
 * may name a whole piece or a single unit; UnitNames turns both into unit names by searching the
 * pieces already read, which is why Read must call these methods in its order. A station also
 * changes plates that are already stored, when it adopts those without a machine.
 */
#include <algorithm>

#include "stations/kitchen/KitchenReader.h"

namespace zestora {

namespace {

template <class Value>
struct Choice {
    std::string_view name;
    Value id;
};

constexpr Choice<PlateClass> kPlateClasses[] = {{"Plate", PlateClass::Plate},
                                                {"Orange", PlateClass::Orange},
                                                {"Pizza", PlateClass::Pizza},
                                                {"Yakitori", PlateClass::Yakitori}};
constexpr Choice<StationGroup> kGroups[] = {{"Multi", StationGroup::Multi},
                                            {"MultiWater", StationGroup::MultiWater},
                                            {"MultiMiso", StationGroup::MultiMiso},
                                            {"Crepe", StationGroup::Crepe}};
constexpr Choice<bool> kIsAsparagus[] = {{"Topping", false}, {"Asparagus", true}};

// The return type follows the ids in the choices, so this serves the enums and the bool alike. A
// name that matches nothing leaves the loop with all the known names gathered for the message.
auto Choose(const DataEntry& entry, const auto& choices) {
    std::string known;
    for (const auto& choice : choices) {
        if (choice.name == entry.Text()) return choice.id;
        known += " " + std::string(choice.name);
    }
    entry.Fail("\"" + entry.Text() + "\" is none of" + known);
}

// The units that the names under `key` stand for.
std::vector<std::string> UnitNames(const DataEntry& entry, const std::string& key, const auto& pieces) {
    std::vector<std::string> units;
    for (const DataEntry& name : entry.OneOrMany(key)) {
        const std::size_t before = units.size();
        for (const KitchenPiece& piece : pieces) {
            for (const KitchenUnit& unit : piece.units) {
                // One condition for both names, because a piece with a single unit shares its name
                // with it and must be added once.
                if (piece.name == name.Text() || unit.name == name.Text()) units.push_back(unit.name);
            }
        }
        // Compared for each name, so that a wrong one is not hidden by others that match.
        if (units.size() == before) name.Fail("nothing that fits here is named \"" + name.Text() + "\"");
    }
    return units;
}

Rect ReadTapArea(const DataEntry& entry) {
    std::vector<float> numbers;
    for (const DataEntry& number : entry.Elements()) numbers.push_back(number.Number());
    // [80, 60] means the same as [0, 0, 80, 60].
    if (numbers.size() == 2) return Rect::Around({0, 0}, {numbers[0], numbers[1]});
    if (numbers.size() != 4) entry.Fail("must be [width, height] or [x, y, width, height]");
    return Rect::Around({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

PourStream ReadStream(const DataEntry& entry) {
    const PourStream stream{entry["at"].Point(), entry["length"].Number(), entry["color"].Colour()};
    entry.RefuseUnreadKeys();
    return stream;
}

// Used when the file names no group. Water is tested before the number of units, so even a single
// water unit is in MultiWater. Crepe is never a default and has to be named.
StationGroup DefaultGroup(const KitchenStation& station) {
    if (station.stationClass == StationClass::Water) return StationGroup::MultiWater;
    if (station.units.size() == 1) return StationGroup::None;
    return station.stationClass == StationClass::Miso ? StationGroup::MultiMiso : StationGroup::Multi;
}

}  // namespace

void KitchenReader::ReadPiece(const DataEntry& entry, KitchenPiece& piece) {
    const auto claim = [&](const std::string& name) {
        // The set holds pieces of all kinds and their units, so a plate "pan1" clashes with the
        // first unit of a station "pan" that has several.
        if (!names.insert(name).second) entry["name"].Fail("two pieces are named \"" + name + "\"");
        return name;
    };
    piece.name = claim(entry["name"].Text());
    if (entry["at"].IsListOfLists()) {
        for (const Vec2& at : entry.Points("at")) {
            // Units count from 1, as the size is taken before the new one is added.
            piece.units.push_back({claim(piece.name + std::to_string(piece.units.size() + 1)), at});
        }
    } else {
        // The name is not claimed again: it is already in the set, and a second claim would fail.
        piece.units.push_back({piece.name, entry["at"].Point()});
    }
    piece.picture = Picture(entry, "picture");
    if (const auto tap = entry.Optional("tap")) piece.tapArea = ReadTapArea(*tap);
}

void KitchenReader::ReadPlate(const DataEntry& entry) {
    KitchenPlate plate;
    ReadPiece(entry, plate);
    if (const auto name = entry.Optional("class")) plate.plateClass = Choose(*name, kPlateClasses);
    plate.machineId = entry.Int("machine", 0);
    plate.foodAt = entry.Point("foodAt").value_or(Vec2{});
    plate.foodScale = entry.Number("foodScale", 1);
    plate.align = entry.Points("align");
    // Slots and oven are asked for only in the class that uses them, so on any other plate these
    // keys count as unread and are refused below.
    if (plate.plateClass == PlateClass::Yakitori) plate.slots = entry.Points("slots");
    if (plate.plateClass == PlateClass::Pizza) plate.oven = entry["oven"].Text();
    entry.RefuseUnreadKeys();
    kitchen.plates.push_back(std::move(plate));
}

void KitchenReader::ReadStation(const DataEntry& entry) {
    KitchenStation station;
    ReadPiece(entry, station);
    station.stationClass = Choose(entry["class"], AllStationClasses());
    station.machineId = station.stationClass == StationClass::Bun ? entry.Int("machine", 0) : entry["machine"].Int();
    station.ingredientId = IngredientId(entry["makes"]);
    // A station that delivers straight to the customer has no use for plates; its list stays
    // empty, and the key is refused if given.
    if (station.Info().delivery != StationDelivery::TapToCustomer) {
        station.plates = UnitNames(entry, "plates", kitchen.plates);
    }
    if (station.stationClass == StationClass::Wine) station.slots = entry.Points("slots");
    // Needs the class and the ingredient from above, which supply the default style and the
    // default food picture.
    station.look = ReadLook(entry, station);

    const auto group = entry.Optional("group");
    station.group = group ? Choose(*group, kGroups) : DefaultGroup(station);
    station.base = Picture(entry, "base");
    if (!station.base.empty()) station.baseAt = entry["baseAt"].Point();
    station.lock = Picture(entry, "lock");
    station.upgradeBase = Picture(entry, "upgradeBase");
    // The flag is read first on purpose: with the operands swapped, a MultiWater station would
    // skip it, and the key would be refused as unread.
    station.tapTogether = entry.Bool("tapTogether", false) || station.group == StationGroup::MultiWater;
    // A lock picture is taken as a wish to show the locked station, unless the file says
    // otherwise.
    station.showLocked = entry.Bool("showLocked", !station.lock.empty());
    entry.RefuseUnreadKeys();

    // Must come before the move, which takes the name and the plate list out of the station.
    AdoptPlates(station);
    kitchen.stations.push_back(std::move(station));
}

StationLook KitchenReader::ReadLook(const DataEntry& entry, const KitchenStation& station) const {
    const std::string styleName = entry.Text("style", std::string(station.Info().defaultStyle));
    const auto style = styles.Optional(styleName);
    if (!style) entry.Fail("there is no style \"" + styleName + "\"");

    StationLook look;
    // The station's own rig wins, but the style's is looked up in any case, as it is passed as the
    // fallback.
    look.style.rig = entry.Text("rig", (*style)["rig"].Text());
    look.style.foodRig = entry.Text("foodRig", (*style)["foodRig"].Text());
    look.style.effect = style->Text("effect", "");
    const std::string sound = entry.Text("sound", style->Text("sound", ""));
    // An empty sound means silence and must not become a bare "sfx/".
    if (!sound.empty()) look.style.sound = "sfx/" + sound;

    // Not null, because IngredientId has already found this ingredient.
    const std::string& made = kitchen.FindIngredient(station.ingredientId)->picture;
    // The ingredient's picture has its atlas by now, and InAtlas leaves it alone; only a name from
    // the station's own entry still needs it.
    look.food = InAtlas(entry.Text("food", station.Info().showsFood ? made : ""));
    look.front = Picture(entry, "front");
    look.tool = Picture(entry, "tool");
    look.foodAt = entry.Points("foodAt");
    if (look.foodAt.empty()) look.foodAt.emplace_back(0, 0);
    look.foodScale = entry.Number("foodScale", 1);
    look.toolAt = entry.Point("toolAt").value_or(Vec2{});
    look.clockAt = entry.Point("clockAt");
    look.effectAt = entry.Point("effectAt");
    if (const auto stream = entry.Optional("stream")) look.stream = ReadStream(*stream);
    look.steams = entry.Bool("steams", true);
    return look;
}

void KitchenReader::AdoptPlates(const KitchenStation& station) {
    for (KitchenPlate& plate : kitchen.plates) {
        const bool isNamed = std::ranges::count(station.plates, plate.units.front().name) > 0;
        // The first station with a machine gets the plate: if machines 3 and 4 both name it, it
        // stays with 3. A plate with a machine of its own is never adopted, and a bun tray without
        // one adopts nothing.
        if (!isNamed || plate.machineId != 0 || station.machineId == 0) continue;
        plate.machineId = station.machineId;
        plate.owner = station.name;
    }
}

void KitchenReader::ReadHolder(const DataEntry& entry) {
    KitchenHolder holder;
    ReadPiece(entry, holder);
    holder.ingredientId = IngredientId(entry["ingredient"]);
    holder.feeds = UnitNames(entry, "feeds", kitchen.stations);
    entry.RefuseUnreadKeys();
    kitchen.holders.push_back(std::move(holder));
}

void KitchenReader::ReadToppings() {
    const std::vector<DataEntry> entries = root.List("toppings");
    // Toppings name each other, so all of them get their names first.
    for (const DataEntry& entry : entries) ReadPiece(entry, kitchen.toppings.emplace_back());
    // The loop above added one topping for each entry, so the indexes match. The list no longer
    // grows here, which keeps the reference valid.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const DataEntry& entry = entries[index];
        KitchenTopping& topping = kitchen.toppings[index];
        if (const auto name = entry.Optional("class")) topping.isAsparagus = Choose(*name, kIsAsparagus);
        topping.ingredientId = IngredientId(entry["ingredient"]);
        topping.plates = UnitNames(entry, "plates", kitchen.plates);
        topping.needs = UnitNames(entry, "needs", kitchen.toppings);
        const std::vector<std::string> holders = UnitNames(entry, "holder", kitchen.holders);
        // A topping has one holder unit; when the name stands for several, the first is kept.
        if (!holders.empty()) topping.holder = holders.front();
        entry.RefuseUnreadKeys();
    }
}

}  // namespace zestora
