/*
 * Turns short JSON fragments into a complete kitchen, derives a matching configuration from it and
 * starts the real game on both. Open parses the plan's text, writes the files into a temporary
 * folder that the game reads as extra assets, restarts without a save and adjusts the level before
 * the scene opens. The other helpers then tap, wait and read through the game's singletons, so
 * they need a kitchen that Open has started. Seats and collected notices begin afresh with each
 * Open.
 */
#include "tests/stations/SmallKitchen.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/ports/EventStore.h"
#include "level/LevelDescription.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/Food.h"
#include "platform/storage/Files.h"
#include "playtest/staging/OpenKitchen.h"
#include "stations/kitchen/KitchenFile.h"

namespace zestora {

namespace {

// The first restaurant would hide the player tier.
constexpr int kRestaurant = 2;
// Also the unlock level of the locked machine and ingredient. Open plays level 1, so they stay
// locked.
constexpr int kLevels = 5;
constexpr int kLockedMachine = 300;
constexpr int kLockedIngredient = 100;

// Reads the parsed kitchen and not the plan's text, so the machines and ingredients here cannot
// drift from those the kitchen uses.
RestaurantData ConfigurationOf(const KitchenData& kitchen, int level) {
    RestaurantData restaurant{.id = kitchen.restaurant,
                              .sceneName = "Small",
                              .shopUpgradeProgress = "1000_2",
                              .levelProgressLock = {kLevels},
                              .ingredientDeliveredTime = {0, 1, 1, 0},
                              .machineDeliveredTime = {0, 1, 1, 0}};
    const std::vector<int> prices{0, 1, 1};
    const std::vector<int> exps{0, 1, 1, 0};
    const auto addMachine = [&](int id) {
        // Pieces without a machine have id 0 and need no entry. Pieces that share a machine, such
        // as the units of one station, must add it just once.
        if (id == 0 || restaurant.IsMachineId(id)) return;
        restaurant.machines.push_back(
            {id, "Machine", level, id == kLockedMachine ? kLevels : 1, {1, 2, 3}, {6, 4.5, 3}, prices, exps});
    };
    for (const KitchenStation& station : kitchen.stations) addMachine(station.machineId);
    for (const KitchenPlate& plate : kitchen.plates) addMachine(plate.machineId);
    for (const KitchenIngredient& food : kitchen.ingredients) {
        restaurant.ingredients.push_back(
            {food.id, food.name, 1, food.id == kLockedIngredient ? kLevels : 1, {1, 2, 3}, prices, exps});
    }
    return restaurant;
}

// Stands in for the packaged event configuration. Loading starts from empty saved data, so an
// event kitchen has no earlier progress.
class SmallEventStore : public Component, public EventStore {
public:
    explicit SmallEventStore(RestaurantData restaurant) { restaurantDatas = {std::move(restaurant)}; }
    void LoadData() override { gameData.UpdateGameData({}, restaurantDatas); }
};

}  // namespace

// Doubled braces are fmt's way to write one. The four ids use one decimal digit each, so a sum
// tells which ingredients are in it: 1011 is Base, Sauce and Herb. The plan's parts go between the
// brackets unchanged: an empty part gives an empty list, and several entries must bring their own
// commas.
std::string KitchenPlan::Text() const {
    return fmt::format(R"({{"restaurant": {}, "event": {}, "atlas": "cafe", "music": "zone1", "ingredients": [
        {{"name": "Base", "id": 1000, "picture": "toast"}}, {{"name": "Sauce", "id": 1, "picture": "jam"}},
        {{"name": "Herb", "id": 10, "picture": "butter"}}, {{"name": "Rare", "id": 100, "picture": "egg"}}],
        "dishes": [{}], "stations": [{}], "plates": [{}], "holders": [{}], "toppings": [{}]}})",
                       isEvent ? kItalyChapter : kRestaurant, isEvent, dishes, stations, plates, holders, toppings);
}

namespace {

// The position is pasted in as text, so it can be one point or a list of points. The comma before
// the extra keys is written only if there are any, as JSON allows none at the end.
std::string Entry(const std::string& stationClass, const char* at, const std::string& more, int machine) {
    return fmt::format(
        R"({{"name": "Unit", "class": "{}", "machine": {}, "makes": "Base", "picture": "toaster", "at": {}{}{}}})",
        stationClass, machine, at, more.empty() ? "" : ", ", more);
}

}  // namespace

std::string StationEntry(const std::string& stationClass, const std::string& more, int machine) {
    return Entry(stationClass, "[300, -220]", more, machine);
}

// Three points make three pieces, which parsing names Unit1, Unit2 and Unit3. A single point keeps
// the plain name "Unit".
std::string UnitsEntry(const std::string& stationClass, const std::string& more, int machine) {
    return Entry(stationClass, "[[300, -220], [550, -220], [800, -220]]", more, machine);
}

// The comma before the extra keys is always written here, so they must not be empty.
std::string PlatesEntry(const std::string& more) {
    return fmt::format(
        R"({{"name": "Plate", "picture": "plate", "at": [[-600, -220], [-350, -220], [-100, -220]], {}}})", more);
}

std::string ToppingEntry(const std::string& ingredient, int x, const std::string& more) {
    return fmt::format(
        R"({{"name": "{0}", "ingredient": "{0}", "picture": "jam_jar", "at": [{1}, -460], "plates": "Plate"{2}{3}}})",
        ingredient, x, more.empty() ? "" : ", ", more);
}

// The folder is in a base class listed before GameTest, so it exists when its path is passed on
// and is deleted after the game is gone. As a member of this class it would be created too late.
SmallKitchen::SmallKitchen() : GameTest({.extraAssets = {assets.Path()}}) {}

void SmallKitchen::WriteAsset(const std::string& path, const std::string& text) {
    WriteFileAtomically(assets.Path() / path, text);
}

// A plan that does not parse throws here before the running game or its files are touched.
void SmallKitchen::Open(const KitchenPlan& plan) {
    const KitchenData kitchen = ParseKitchen(plan.Text(), "Small");
    const RestaurantData restaurant = ConfigurationOf(kitchen, plan.level);
    WriteAsset("kitchens/Small.json", plan.Text());
    // The number in the file name is kRestaurant, so the two must change together. Event kitchens
    // get their configuration from a store instead.
    if (!plan.isEvent) WriteAsset("config/RestaurantsData/res_config_2.json", ToJson(restaurant));
    // The order matters: the game is stopped before its save is deleted, so it cannot write it
    // back, and launched afterwards, so it starts with the new files and no progress.
    game.Kill();
    std::filesystem::remove(game.DataDir() / "data.dat");
    game.Launch();
    if (plan.isEvent) {
        // The packaged store is switched off before the small one is made, so the two are not
        // enabled together. The cast is needed because EventStore is an interface and SetEnabled
        // belongs to Component.
        if (auto* packaged = dynamic_cast<Component*>(Find<EventStore>())) packaged->SetEnabled(false);
        Scenes::Persistent().Make<SmallEventStore>("SmallEventStore", restaurant);
    }

    PrepareKitchen(game, kitchen, 1);
    GameData& save = RestaurantStore::For(plan.isEvent).GetGameData();
    // Done after PrepareKitchen, which is given level 1, so that the plan's level is the one that
    // holds when the scene opens.
    for (const MachineData& machine : restaurant.machines) save.SetMachineState(machine.id, plan.level, 0, false);
    DataController::Instance().GetGameData().playerTier = plan.tier;
    LevelData& level = *LevelDataController::Instance().currentLevel;
    level.id = 1;
    // Every column gets the same value, so it makes no difference which one the level reads.
    level.conditionType.assign(LevelData::kColumns, plan.condition);
    level.customerWaitTime.assign(LevelData::kColumns, plan.patience);

    notices.clear();
    nextSeat = 0;
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnFoodBurned, this);
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnConditionViolate, this);
    OpenKitchen(game, "Small");
}

// The seat number goes up with each call, so customers of one kitchen do not share a seat. If the
// customer is not waiting in time, the ASSERT ends this helper, not the test.
void SmallKitchen::Order(std::vector<int> dishes) {
    const auto& customer = CustomerFactory::Instance().PlaceCustomer({"Guest", nextSeat++, std::move(dishes)});
    ASSERT_TRUE(game.WaitFor([&] { return customer.isWaiting; }));
}

void SmallKitchen::TapTwice(const std::string& name, double secondsApart) {
    EXPECT_TRUE(game.Tap(name));
    game.Wait(secondsApart);
    EXPECT_TRUE(game.Tap(name));
}

// Gives up at a limit of 30 and still returns the time that passed, so a state that is not reached
// shows as a large number and not as a failure here.
double SmallKitchen::SecondsUntil(MachineStates state, const std::string& name) {
    const double start = Time::Now();
    game.WaitFor([&] { return Unit(name).State() == state; }, 30);
    return Time::Now() - start;
}

void SmallKitchen::Activate(ItemType booster) { LevelDataController::Instance().AddItem(booster); }

bool SmallKitchen::IsWanted(int dish) { return CustomerFactory::Instance().CheckFood(dish); }

ServePlateController& SmallKitchen::Plate(int number) {
    return *Kitchen::Instance().Piece<ServePlateController>("Plate" + std::to_string(number));
}

// Hidden plates are skipped, so the length tells how many are in use: {1001, 0} is two plates, the
// second empty. All three must exist in the kitchen, shown or not.
std::vector<int> SmallKitchen::Plates() {
    std::vector<int> foods;
    for (int number = 1; number <= 3; ++number) {
        const Food* food = Plate(number).ActiveFood();
        if (Plate(number).IsActive()) foods.push_back(food ? food->FoodId() : 0);
    }
    return foods;
}

// A node that does not exist counts as not shown.
bool SmallKitchen::IsShown(const std::string& nodeName) {
    const Node* node = Kitchen::Instance().GetNode().FindChild(nodeName);
    return node && node->IsActive();
}

}  // namespace zestora
