#include "stations/kitchen/UpgradePicture.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

namespace {

using Stack = std::vector<PlacedPicture>;

// A panel asks for a dozen pictures of one kitchen at a time.
struct LoadedKitchens {
    std::map<std::string, std::optional<KitchenData>> byScene;
};

const std::optional<KitchenData>& KitchenOf(const std::string& sceneName) {
    auto& kitchens = Engine::Current().Module<LoadedKitchens>().byScene;
    if (!kitchens.contains(sceneName)) kitchens[sceneName] = LoadKitchen(sceneName);
    return kitchens[sceneName];
}

// The station with its food done, which tells best what it is for. Under a base, one unit for each level is shown.
Stack StationPictures(const KitchenStation& station, int level) {
    const StationLook& look = station.look;
    // A teapot's cup has a place of its own only while the pot is lifted to pour.
    const std::string food = station.stationClass == StationClass::Koucha ? "" : PictureIn(look.food, "done", level);
    const bool showsAll = !station.base.empty() && station.upgradeBase.empty();
    Stack pictures{showsAll ? PlacedPicture{PictureAt(station.base, level), station.baseAt}
                            : PlacedPicture{PictureAt(station.upgradeBase, level), station.units.front().at}};
    const std::size_t units = showsAll ? std::min<std::size_t>(level, station.units.size()) : 1;
    for (std::size_t unit = 0; unit < units; ++unit) {
        const Vec2 at = station.units[unit].at;
        pictures.push_back({PictureIn(station.picture, "done", level), at});
        for (const Vec2& foodAt : look.foodAt) pictures.push_back({food, at + foodAt, look.foodScale});
        pictures.push_back({PictureIn(look.front, "done", level), at});
        pictures.push_back({PictureIn(look.tool, "done", level), at + look.toolAt});
    }
    return pictures;
}

Stack MachinePictures(const KitchenData& kitchen, int machineId, int level) {
    for (const KitchenPlate& plate : kitchen.plates) {
        if (plate.machineId == machineId && plate.owner.empty()) return {{PictureAt(plate.picture, level)}};
    }
    for (const KitchenStation& station : kitchen.stations) {
        if (station.machineId == machineId) return StationPictures(station, level);
    }
    return {};
}

Stack IngredientPictures(const KitchenData& kitchen, int ingredientId, int level) {
    for (const KitchenTopping& topping : kitchen.toppings) {
        if (topping.ingredientId == ingredientId) return {{PictureAt(topping.picture, level)}};
    }
    // A filling from a grill is drawn to lie in its bun or shell, and says little without it.
    for (const KitchenHolder& holder : kitchen.holders) {
        if (holder.ingredientId != ingredientId || holder.feeds.empty()) continue;
        if (kitchen.FindStation(holder.feeds.front())->Info().delivery == StationDelivery::TapToMerge) {
            return {{PictureAt(holder.picture, level)}};
        }
    }
    if (!kitchen.FindIngredient(ingredientId)) return {};
    KitchenFood alone;
    alone.ingredientIds = {ingredientId};
    return FoodPictures(kitchen, alone, [level](int) { return level; });
}

Node& AddPicture(Node& parent, const std::string& sceneName, int id, int level, Vec2 box,
                 Stack (*compose)(const KitchenData&, int, int)) {
    const auto& kitchen = KitchenOf(sceneName);
    const Stack pictures = kitchen ? compose(*kitchen, id, level) : Stack{};
    if (kitchen && pictures.empty()) Log::Error("{}: nothing has the id {}", kitchen->file, id);
    return AddFittedPictures(parent, pictures, box);
}

}  // namespace

Node& AddMachinePicture(Node& parent, const std::string& sceneName, int machineId, int level, Vec2 box) {
    return AddPicture(parent, sceneName, machineId, level, box, MachinePictures);
}

Node& AddIngredientPicture(Node& parent, const std::string& sceneName, int ingredientId, int level, Vec2 box) {
    return AddPicture(parent, sceneName, ingredientId, level, box, IngredientPictures);
}

}  // namespace zestora
