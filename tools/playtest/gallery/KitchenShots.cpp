// For every kitchen file: the kitchen at work at its first and last upgrade level, as its first level finds it, and
// a sheet of its dishes and upgrades. For every restaurant of the campaign: its two upgrade tabs.
#include "engine/gfx/Sprite.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/config/LevelRules.h"
#include "foundation/config/RestaurantData.h"
#include "level/customers/SeatController.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/OpenKitchen.h"
#include "playtest/staging/Staging.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/KitchenPictures.h"
#include "stations/kitchen/UpgradePicture.h"

namespace zestora {
namespace {

// The number of orders for which SlotSize is asked, so that dishes on the sheet have the size they
// get on a board with three orders.
constexpr int kFullBoard = 3;

// With three units, the first has burned its food, the second is done and the third is cooking.
void ShowKitchen(Driver& game, const std::string& scene, int upgradeLevel) {
    const auto kitchen = LoadKitchen(scene);
    if (!kitchen) return;
    PrepareKitchen(game, *kitchen, upgradeLevel);
    OpenKitchen(game, scene);
    // The steps below act on the units and seats of a running kitchen, so a scene that opened
    // without one is left as it is.
    if (!Kitchen::TryInstance()) return;
    if (upgradeLevel == kMaxUpgradeLevel) {
        // Unit 0 gets 22 + 7 + 0.6 + 0.6 = 30.2 seconds on the heat and unit 1 gets 8.2. Changing
        // one of these waits shifts the state of each unit started before it.
        StartUnits(0);
        game.Wait(22);
        StartUnits(1);
        game.Wait(7);
    }
    // Seated after the long cooking waits, so the customers have been there for just 1.2 seconds
    // when staging ends.
    SeatCustomers();
    LayDishes();
    game.Wait(0.6);
    // At level 1 this is unit 0, the first to be started. At a top level of 3 it is unit 2, which
    // then has 0.6 seconds of cooking behind it.
    StartUnits(upgradeLevel - 1);
    game.Wait(0.6);
}

void ShowOpening(Driver& game, const std::string& scene) {
    const auto kitchen = LoadKitchen(scene);
    if (!kitchen) return;
    PrepareKitchen(game, *kitchen, 1);
    // Has to come before the scene opens, so that the kitchen starts with the restaurant's first
    // level loaded.
    LevelDataController::Instance().LoadLevel(kitchen->restaurant, 1);
    OpenKitchen(game, scene);
    game.Wait(1);
}

void ShowUpgrades(Driver& game, const std::string& scene, const std::string& tab) {
    const auto kitchen = LoadKitchen(scene);
    if (!kitchen) return;
    Staging::LoadSave(game);
    // Asks for one level less than the restaurant has, such as 19 of 20, so that it is far along
    // but not completed. The save is loaded first because both calls here work on the player's
    // progress.
    Staging::WinUpTo(game, kitchen->restaurant, EnterRestaurant(game, *kitchen).LevelCount() - 1);
    Staging::OpenMenu(game);
    Staging::OpenRestaurant(game, kitchen->restaurant);
    game.TapWhenReady(tab);
    game.Wait(1.5);
}

// Three rows of dishes as an order board shows them, then three rows of what the upgrade panels show.
void ShowSheet(Driver& game, const std::string& scene) {
    const auto kitchen = LoadKitchen(scene);
    if (!kitchen) return;
    const RestaurantData& restaurant = EnterRestaurant(game, *kitchen);
    Node& sheet = Scenes::ActiveRoot().AddChild("Sheet").OnLayer(Layer::System).FillView();
    sheet.Add<Sprite>(Color::Hex(0xfff6e0));

    const auto dishes = std::ranges::count(kitchen->foods, true, &KitchenFood::isDish);
    const auto upgrades = std::ssize(restaurant.machines) + std::ssize(restaurant.ingredients);
    // Leaves 10 units between neighbours and caps the box at 190. On a view 1920 wide, 8 upgrades
    // would allow 230 and get 190, while 12 would get 150. With no upgrades the float division
    // gives infinity and the cap still holds.
    const Vec2 upgradeBox(std::min(190.f, kDesignWidth / upgrades - 10));
    for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
        // Gives the centre of a column, measured from the middle of the view: of 4 columns, the
        // first lies at -0.375 of the width and the last at 0.375.
        const auto cell = [](long column, long columns, float y) {
            return Vec2(((column + 0.5f) / columns - 0.5f) * kDesignWidth, y);
        };
        // Takes foods from the front of the list, as many as were counted as dishes. This relies
        // on the kitchen file listing its dishes before its other foods.
        for (long dish = 0; dish < dishes; ++dish) {
            // The lookup answers with the row's level whatever it is asked about, so a dish is
            // drawn as if all that goes into it had the same upgrade level.
            const auto pictures = FoodPictures(*kitchen, kitchen->foods[dish], [level](int) { return level; });
            AddFittedPictures(sheet, pictures, SeatController::SlotSize(kFullBoard))
                .At(cell(dish, dishes, 590 - 130.f * level));
        }
        long column = 0;
        // The upgrade rows lie at -10, -220 and -430 for levels 1 to 3, below the dish rows at
        // 460, 330 and 200.
        const float y = 200 - 210.f * level;
        for (const MachineData& machine : restaurant.machines) {
            AddMachinePicture(sheet, scene, machine.id, level, upgradeBox).At(cell(column++, upgrades, y));
        }
        // The column runs on from the machines, so both kinds share one row and upgrades counts
        // them together.
        for (const IngredientData& food : restaurant.ingredients) {
            AddIngredientPicture(sheet, scene, food.id, level, upgradeBox).At(cell(column++, upgrades, y));
        }
    }
}

// Builds the list from the kitchen names found at run time, which is why it is registered as a
// series. The lambdas capture the scene name by copy, since they run long after this loop has
// ended.
std::vector<GalleryShot> KitchenShots() {
    std::vector<GalleryShot> shots;
    for (const std::string& scene : KitchenNames()) {
        const std::string name = "kitchen-" + scene;
        shots.push_back({name + "-level1", [scene](Driver& game) { ShowKitchen(game, scene, 1); }});
        shots.push_back({name + "-level3", [scene](Driver& game) { ShowKitchen(game, scene, kMaxUpgradeLevel); }});
        shots.push_back({name + "-dishes", [scene](Driver& game) { ShowSheet(game, scene); }});
        shots.push_back({name + "-opening", [scene](Driver& game) { ShowOpening(game, scene); }});
        // An event kitchen, or one that does not load, keeps the four shots above and gets no
        // upgrade tabs.
        if (const auto kitchen = LoadKitchen(scene); !kitchen || kitchen->isEvent) continue;
        shots.push_back({name + "-tab-machines", [scene](Driver& game) { ShowUpgrades(game, scene, "MachinesTab"); }});
        shots.push_back(
            {name + "-tab-ingredients", [scene](Driver& game) { ShowUpgrades(game, scene, "IngredientsTab"); }});
    }
    return shots;
}

const Register<GallerySeries> kKitchens{{KitchenShots}};

}  // namespace
}  // namespace zestora
