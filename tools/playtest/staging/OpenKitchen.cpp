/*
 * Brings a game into a kitchen without playing up to it, then fills that kitchen for a picture or
 * a measurement. EnterRestaurant loads the saves and picks the restaurant, PrepareKitchen adds
 * upgrades and a made-up level, and OpenKitchen builds the scene from what these left in the
 * shared controllers. SeatCustomers, LayDishes and StartUnits work on the kitchen instance, so
 * they come after OpenKitchen.
 */
#include "playtest/staging/OpenKitchen.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/ports/EventStore.h"
#include "foundation/shell/SceneController.h"
#include "level/customers/CustomerFactory.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenScene.h"
#include "stations/machines/PizzaMachine.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr char kStagedScene[] = "StagedKitchen";

// Builds a level in memory. Each setting is repeated over all the columns, so the level is the
// same whichever column is read.
LevelData BusyLevel(const KitchenData& kitchen, int levelId) {
    std::string wave;
    for (const KitchenFood& food : kitchen.foods) {
        // Each dish adds a group of three equal digits, its number of ingredients: dishes of two
        // and three ingredients give "222_333". One character holds the count, so it must stay
        // below ten.
        if (food.isDish) wave += (wave.empty() ? "" : "_") + std::string(3, '0' + food.ingredientIds.size());
    }
    const auto columns = [](auto value) { return std::vector(LevelData::kColumns, value); };
    return {.chapter = kitchen.restaurant,
            .id = levelId,
            .objective = columns(120),
            .limit = columns(150),
            .conditionType = columns(ConditionKind::None),
            .waves = columns(wave),
            .foodSpawnPercents = columns(std::string()),
            .customerSpeed = columns(4.f),
            .customerIntervals = columns(2),
            .customerWaitTime = columns(60)};
}

}  // namespace

// Saves that are already loaded are kept; otherwise the game must first reach the login scene. The
// chapter is set before CurrentRestaurant is asked for, since the result depends on it. Events and
// ordinary restaurants have separate stores.
const RestaurantData& EnterRestaurant(Driver& game, const KitchenData& kitchen) {
    if (!DataController::Instance().IsLoaded()) {
        game.Until(kLoginScene);
        DataController::Instance().LoadLocalData();
    }
    if (auto* events = Find<EventStore>()) events->LoadData();
    PlayerClassifyController::Instance().LoadData();
    RestaurantStore& store = RestaurantStore::For(kitchen.isEvent);
    store.currentChapter = kitchen.restaurant;
    return store.CurrentRestaurant();
}

void PrepareKitchen(Driver& game, const KitchenData& kitchen, int upgradeLevel) {
    const RestaurantData& restaurant = EnterRestaurant(game, kitchen);
    GameData& save = RestaurantStore::For(kitchen.isEvent).GetGameData();
    for (const MachineData& machine : restaurant.machines) save.SetMachineState(machine.id, upgradeLevel, 0, false);
    for (const IngredientData& food : restaurant.ingredients) save.SetIngredientState(food.id, upgradeLevel, 0, false);
    // The made-up level takes the id of the restaurant's last one and is set directly, without
    // loading a level.
    LevelDataController::Instance().currentLevel = BusyLevel(kitchen, restaurant.LevelCount());
}

// The builder is stored under the staged name, so it keeps its own copy of sceneName.
void OpenKitchen(Driver& game, const std::string& sceneName) {
    Scenes::Register(kStagedScene, [sceneName](Node& root) {
        BuildKitchenScene(root, sceneName, [](LevelDescription& level) { level.isTut = true; });
    });
    Scenes::Load(kStagedScene);
    game.Frames(2);
}

// The counter next runs on from one customer to the next, so a dish is repeated only after all
// have been ordered. The remainder picks among the first foods of the list, so the dishes must
// stand at its front, and there must be at least one.
void SeatCustomers() {
    const auto& foods = Kitchen::Instance().Data().foods;
    const auto dishes = std::ranges::count(foods, true, &KitchenFood::isDish);
    CustomerFactory& customers = CustomerFactory::Instance();
    int next = 0;
    for (int seat = 0; seat < std::ssize(customers.Seats()); ++seat) {
        // Each seat has a fifth less patience left than the one before: 1, 0.8, 0.6 and so on.
        PlacedCustomer guest{.name = "Guest", .seat = seat, .waitTimePercent = 1 - 0.2f * seat};
        guest.look = (Kitchen::Instance().Data().restaurant + 3 * seat) % 12;
        // Seats 0, 1 and 2 order two, three and one dishes, and then the pattern repeats.
        for (int order = 0; order <= (seat + 1) % 3; ++order) guest.foodOrders.push_back(foods[next++ % dishes].id);
        customers.PlaceCustomer(guest);
    }
}

// For each station, walks the foods from the back and gives each active plate the next dish that
// begins with the station's ingredient. When the matches run out it starts again from the back, so
// two dishes on three plates give the first one twice. A station without a match keeps its plates
// as they are.
void LayDishes() {
    const Kitchen& kitchen = Kitchen::Instance();
    const auto& foods = kitchen.Data().foods;
    for (const KitchenStation& station : kitchen.Data().stations) {
        auto food = foods.rbegin();
        for (auto* plate : kitchen.Pieces<ServePlateController>(station.plates)) {
            // The isDish test comes first, so only dishes need to have a first ingredient.
            const auto begins = [&](const KitchenFood& f) {
                return f.isDish && f.ingredientIds[0] == station.ingredientId;
            };
            food = std::find_if(food, foods.rend(), begins);
            if (food == foods.rend()) food = std::find_if(foods.rbegin(), foods.rend(), begins);
            if (food != foods.rend() && plate->IsActive()) plate->StoreCookedFood((food++)->id);
        }
    }
}

// An index past the end means the last unit: 5 on a station with two units starts unit 1. Each
// station must have at least one, or the subtraction wraps round.
void StartUnits(std::size_t index) {
    const Kitchen& kitchen = Kitchen::Instance();
    for (const KitchenStation& station : kitchen.Data().stations) {
        Machine& unit = *kitchen.Piece<Machine>(station.units[std::min(index, station.units.size() - 1)].name);
        auto* oven = dynamic_cast<PizzaMachine*>(&unit);
        // A pizza oven on standby is given its last cookable food before it is filled.
        if (oven && oven->State() == MachineStates::Standby) oven->activeFoodId = oven->cookableFoodIds.back();
        if (unit.IsActive()) unit.FillIngredent();
    }
}

}  // namespace zestora
