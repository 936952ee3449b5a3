/*
 * Turns a scene name into a playable level. The kitchen file is loaded and checked first, then its
 * scenery is placed, its foods and room settings are gathered into a LevelDescription, and
 * KitchenBuilder adds the stations last. The checks come before the first node is made, so a
 * refused kitchen leaves the root untouched. Once accepted, the data belongs to the Kitchen
 * component, and the later steps read it from there.
 */
#include "stations/kitchen/KitchenScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/RestaurantStore.h"
#include "level/LevelScene.h"
#include "stations/display/DecorSprite.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenBuilder.h"
#include "stations/kitchen/KitchenCheck.h"
#include "stations/kitchen/KitchenError.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/KitchenPictures.h"

namespace zestora {

namespace {

constexpr float kClockDepth = -1;

// The checks report by throwing, so the first KitchenError ends them and one fault is logged per
// attempt. The restaurant is tested for null first because CheckConfiguration takes it by
// reference. Other exception types pass through to the caller.
bool IsPlayable(const KitchenData& kitchen) {
    try {
        const RestaurantData* restaurant = RestaurantStore::For(kitchen.isEvent).GetRestaurantById(kitchen.restaurant);
        if (!restaurant) throw KitchenError(kitchen.file, "restaurant", "there is no such restaurant");
        if (!LevelDataController::Instance().currentLevel) throw KitchenError(kitchen.file, "", "no level is loaded");
        CheckConfiguration(kitchen, *restaurant);
        CheckAssets(kitchen);
        return true;
    } catch (const KitchenError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

FoodTemplate TemplateOf(const KitchenData& kitchen, const KitchenFood& food) {
    FoodTemplate result{.foodId = food.id, .ingredientIds = food.ingredientIds, .isDish = food.isDish};
    const RestaurantStore& store = RestaurantStore::For(kitchen.isEvent);
    // Layers keep the order in which FoodPictures returns them. The callback supplies ingredient
    // levels from the store picked by isEvent, so event and ordinary kitchens each use their own
    // progress.
    for (const PlacedPicture& picture :
         FoodPictures(kitchen, food, [&](int id) { return store.GetIngredientLevel(id); })) {
        result.layers.push_back({.picture = picture.drawing, .offset = picture.at, .scale = picture.scale});
    }
    // The lookup uses the food's own id, not the id in its list. A food 5 made of {5} finds
    // ingredient 5, while a food 9 made of {5} looks for ingredient 9.
    const KitchenIngredient* alone = food.ingredientIds.size() == 1 ? kitchen.FindIngredient(food.id) : nullptr;
    result.isToss = alone && alone->keep;
    result.isCoffee = alone && std::ranges::any_of(kitchen.stations, [&](const KitchenStation& station) {
                          return station.stationClass == StationClass::Water && station.ingredientId == food.id;
                      });
    return result;
}

// Seats, doors, bin and shutter that the kitchen leaves out keep the defaults of LevelDescription.
// Both doors are read once the list is not empty, so a kitchen that names doors must name two.
LevelDescription DescribeLevel(const KitchenData& kitchen) {
    LevelDescription level;
    for (const KitchenFood& food : kitchen.foods) level.foods.push_back(TemplateOf(kitchen, food));
    if (!kitchen.seats.empty()) level.seats = kitchen.seats;
    if (!kitchen.doors.empty()) level.doors = {kitchen.doors[0], kitchen.doors[1]};
    level.trashBin = kitchen.bin.value_or(level.trashBin);
    level.shutterColor = kitchen.shutter.value_or(level.shutterColor);
    level.music = kitchen.music;
    level.isEvent = kitchen.isEvent;
    return level;
}

// Zero means no id. The ingredient is tested first, so decor with both ids follows its ingredient.
void AddDecor(Node& node, const KitchenDecor& decor) {
    if (decor.ingredientId != 0) {
        node.Add<IngredientSpriteController>(decor);
    } else if (decor.machineId != 0) {
        node.Add<PlateSpriteController>(decor);
    } else {
        node.Add<DecorSprite>(decor);
    }
}

void AddScenery(Node& stage, const KitchenData& kitchen, bool inRoom) {
    stage.Make<Sprite>(inRoom ? "Room" : "Counter", PictureAt(inRoom ? kitchen.room : kitchen.counter, 1));
    for (const KitchenDecor& decor : kitchen.decor) {
        if (decor.inRoom == inRoom) AddDecor(stage.AddChild({}, decor.at), decor);
    }
}

}  // namespace

Kitchen* BuildKitchenScene(Node& root, const std::string& sceneName,
                           const std::function<void(LevelDescription&)>& adjust) {
    std::optional<KitchenData> loaded = LoadKitchen(sceneName);
    if (!loaded || !IsPlayable(*loaded)) return nullptr;

    Node& stage = root.AddChild("Kitchen");
    // The data is moved out here, so everything below must use kitchen.Data() instead of loaded.
    Kitchen& kitchen = stage.Add<Kitchen>(std::move(*loaded));
    AddScenery(stage, kitchen.Data(), true);
    // Created between the two scenery calls, so that among the stage's children the customers come
    // after the room and before the counter.
    Node& customers = stage.AddChild("Customers");
    AddScenery(stage, kitchen.Data(), false);
    Node& worktop = stage.AddChild("Worktop");
    Node& canvasWorld = stage.AddChild("CanvasWorld");
    canvasWorld.z = kClockDepth;

    LevelDescription level = DescribeLevel(kitchen.Data());
    // Runs after the file's values are in and before BuildLevel reads them, so a caller can
    // replace any of them.
    if (adjust) adjust(level);
    BuildLevel(level, {customers, stage.AddChild("Front")});
    KitchenBuilder(kitchen, worktop, canvasWorld).Build();
    return &kitchen;
}

}  // namespace zestora
