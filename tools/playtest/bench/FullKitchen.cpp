// The kitchen with the most pieces, fully upgraded, with every seat taken, every plate laid and every station at work.
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "foundation/config/LevelRules.h"
#include "level/customers/CustomerFactory.h"
#include "playtest/bench/Bench.h"
#include "playtest/kitchens/OpenKitchen.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/KitchenScene.h"

namespace zestora {
namespace {

// Finds the kitchen with the highest piece count, sets it up at the top upgrade level and
// registers a scene for it under a fixed name. The load step then needs only that name, and FillUp
// brings the loaded kitchen to full activity.
constexpr char kScene[] = "BusiestKitchen";

// Stations and plates count by their units, so a station with three units weighs as much as three
// holders.
std::size_t CountPieces(const std::string& scene) {
    const KitchenData kitchen = LoadKitchen(scene).value();
    std::size_t count = kitchen.holders.size() + kitchen.toppings.size();
    for (const KitchenStation& station : kitchen.stations) count += station.units.size();
    for (const KitchenPlate& plate : kitchen.plates) count += plate.units.size();
    return count;
}

void Prepare(Driver& game) {
    const std::string scene = std::ranges::max(KitchenNames(), {}, CountPieces);
    PrepareKitchen(game, LoadKitchen(scene).value(), kMaxUpgradeLevel);
    // The scene name is captured by copy, because the builder outlives this function.
    Scenes::Register(kScene, [scene](Node& root) { BuildKitchenScene(root, scene); });
}

void FillUp(Driver& game) {
    const CustomerFactory& customers = CustomerFactory::Instance();
    // Compares the live list on each check, for up to 60 seconds.
    game.WaitFor([&] { return customers.activeCustomers.size() == customers.Seats().size(); }, 60);
    game.Wait(3);
    LayDishes();
    for (std::size_t unit = 0; unit < kMaxUpgradeLevel; ++unit) StartUnits(unit);
}

const Register<BenchScene> kKitchen{{"kitchen", Prepare, [](Driver&) { Scenes::Load(kScene); }, FillUp}};

}  // namespace
}  // namespace zestora
