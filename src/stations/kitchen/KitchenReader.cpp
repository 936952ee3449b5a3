/*
 * Reads a kitchen file into one KitchenData, in an order that the later steps rely on. The atlas
 * comes first because InAtlas puts it before picture names, and the ingredients come before
 * everything that names one. Plates precede the stations that use them, then follow holders and
 * toppings. Every dish also yields its beginnings, the shorter foods that lead up to it. Read
 * moves the result out, so a reader is good for one call.
 */
#include "stations/kitchen/KitchenReader.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Resources.h"

namespace zestora {

namespace {

constexpr char kStylesFile[] = "config/cooking_styles.json";
constexpr std::size_t kMaxIngredients = 4;

}  // namespace

KitchenReader::KitchenReader(std::string_view text, const std::string& file)
    : root(DataEntry::Parse(text, file)),
      styles(DataEntry::Parse(Resources::Read(kStylesFile).value_or(""), kStylesFile)) {
    kitchen.file = file;
}

KitchenData KitchenReader::Read() {
    atlas = root["atlas"].Text();
    kitchen.restaurant = root["restaurant"].Int();
    kitchen.isEvent = root.Bool("event", false);
    kitchen.music = "music/" + root["music"].Text();
    kitchen.room = InAtlas(root.Text("room", "room"));
    kitchen.counter = InAtlas(root.Text("counter", "counter"));
    if (const auto shutter = root.Optional("shutter")) kitchen.shutter = shutter->Colour();
    kitchen.bin = root.Point("bin");
    kitchen.seats = root.Points("seats");
    kitchen.doors = root.Points("doors");
    if (!kitchen.doors.empty() && kitchen.doors.size() != 2) root["doors"].Fail("must be two points");

    for (const DataEntry& entry : root["ingredients"].Elements()) ReadIngredient(entry);
    ReadDishes();
    for (const DataEntry& entry : root.List("decor")) ReadDecor(entry);
    for (const DataEntry& entry : root.List("plates")) ReadPlate(entry);
    for (const DataEntry& entry : root["stations"].Elements()) ReadStation(entry);
    for (const DataEntry& entry : root.List("holders")) ReadHolder(entry);
    ReadToppings();
    // Must come after all the reads above, since it refuses the keys that none of them asked for.
    root.RefuseUnreadKeys();
    // A member is not moved on return by itself; without std::move the whole kitchen would be
    // copied.
    return std::move(kitchen);
}

void KitchenReader::ReadDecor(const DataEntry& entry) {
    KitchenDecor decor{InAtlas(entry["picture"].Text()), entry["at"].Point(), entry.Bool("inRoom", false)};
    if (const auto ingredient = entry.Optional("ingredient")) decor.ingredientId = IngredientId(*ingredient);
    decor.machineId = entry.Int("machine", 0);
    if (const auto motion = entry.Optional("motion")) decor.rig = "decor/" + motion->Text();
    entry.RefuseUnreadKeys();
    kitchen.decor.push_back(std::move(decor));
}

void KitchenReader::ReadIngredient(const DataEntry& entry) {
    KitchenIngredient ingredient{.name = entry["name"].Text(),
                                 .id = entry["id"].Int(),
                                 .picture = InAtlas(entry["picture"].Text()),
                                 .top = Picture(entry, "top"),
                                 .lift = entry.Number("lift", 0),
                                 .keep = entry.Bool("keep", false)};
    entry.RefuseUnreadKeys();
    // Elsewhere 0 stands for no ingredient. Ids above 0 also make a food's id, their sum, grow
    // with each ingredient, so a beginning differs from its own dish.
    if (ingredient.id <= 0) entry["id"].Fail("must be above 0");
    for (const KitchenIngredient& other : kitchen.ingredients) {
        if (other.id == ingredient.id || other.name == ingredient.name) {
            entry.Fail("has the name or the id of " + other.name);
        }
    }
    kitchen.ingredients.push_back(std::move(ingredient));
}

void KitchenReader::ReadDishes() {
    const std::vector<DataEntry> entries = root["dishes"].Elements();
    for (const DataEntry& entry : entries) {
        KitchenFood dish;
        dish.isDish = true;
        // A dish is either a bare list of ingredient names or an object that has them under "of",
        // with room for layers.
        for (const DataEntry& name : (entry.IsList() ? entry : entry["of"]).Elements()) {
            dish.ingredientIds.push_back(IngredientId(name));
        }
        if (!entry.IsList()) {
            for (const DataEntry& layer : entry.List("layers")) dish.layers.push_back(InAtlas(layer.Text()));
            entry.RefuseUnreadKeys();
        }
        // The lower limit matters to BakedBy and FoodPictures, which take the first ingredient
        // without asking whether there is one.
        if (dish.ingredientIds.empty() || dish.ingredientIds.size() > kMaxIngredients) {
            entry.Fail("must have one to four ingredients");
        }
        AddFood(entry, std::move(dish));
    }
    // Waits until all dishes are in. Then foods[index] is the dish of entries[index], and a dish
    // that is also the beginning of another, as [1, 2] is of [1, 2, 4], is already there and keeps
    // its isDish.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        KitchenFood beginning;
        beginning.ingredientIds = kitchen.foods[index].ingredientIds;
        // [1, 2, 4] adds [1, 2] and then [1]. The list is a copy, because AddFood may move the
        // foods in memory.
        while (beginning.ingredientIds.size() > 1) {
            beginning.ingredientIds.pop_back();
            AddFood(entries[index], beginning);
        }
    }
}

void KitchenReader::AddFood(const DataEntry& entry, KitchenFood food) {
    // The sum ignores the order, so a food can be found by what lies on the plate: 1, 2 and 4 give
    // 7 in any order.
    food.id = std::accumulate(food.ingredientIds.begin(), food.ingredientIds.end(), 0);
    const KitchenFood* other = kitchen.FindFood(food.id);
    if (!other) {
        kitchen.foods.push_back(std::move(food));
    } else if (food.isDish || !std::ranges::is_permutation(other->ingredientIds, food.ingredientIds)) {
        entry.Fail(std::string(food.isDish ? "it" : "its beginning") + " adds up to " + std::to_string(food.id) +
                   ", as another food does");
    }
}

int KitchenReader::IngredientId(const DataEntry& name) const {
    const auto found = std::ranges::find(kitchen.ingredients, name.Text(), &KitchenIngredient::name);
    if (found == kitchen.ingredients.end()) name.Fail("there is no ingredient \"" + name.Text() + "\"");
    return found->id;
}

std::string KitchenReader::InAtlas(const std::string& picture) const {
    // A name with a slash already carries its atlas. An empty one stays empty, so that "no
    // picture" can still be told by empty().
    return picture.empty() || picture.find('/') != std::string::npos ? picture : atlas + "/" + picture;
}

std::string KitchenReader::Picture(const DataEntry& entry, const std::string& key) const {
    return InAtlas(entry.Text(key, ""));
}

}  // namespace zestora
