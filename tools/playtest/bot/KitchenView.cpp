/*
 * Keeps the kitchen as flat lists that the bot can reason about. The constructor records once
 * which plates, stations and toppings are in use, and Look refreshes what changes during play.
 * Plates, stations and toppings refer to one another by index, so the lists of plates and stations
 * must keep their order after construction.
 */
#include "playtest/bot/KitchenView.h"

#include <algorithm>

#include "level/customers/CustomerFactory.h"
#include "level/food/Food.h"
#include "stations/base/LevelFacts.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/machines/DrinkMachines.h"
#include "stations/machines/PizzaMachine.h"
#include "stations/plates/PizzaPlate.h"
#include "stations/plates/YakitoriServePlateController.h"

namespace zestora {
namespace {

// A unit that starts by a tap is its own starter; otherwise it is the first unlocked holder that
// feeds it. An empty name means that the bot cannot start the unit.
std::string StarterOf(const KitchenData& kitchen, const KitchenStation& station, const KitchenUnit& unit) {
    if (station.Info().start == StationStart::Tap) return station.ControlName(unit);
    for (const KitchenHolder& holder : kitchen.holders) {
        const bool feedsIt = std::ranges::count(holder.feeds, unit.name) > 0;
        if (feedsIt && IsIngredientUnlocked(holder.ingredientId, kitchen.isEvent)) return holder.name;
    }
    return {};
}

bool IsUsable(const KitchenData& kitchen, const KitchenStation& station) {
    // A machine id of 0 means that there is no machine to unlock.
    return IsIngredientUnlocked(station.ingredientId, kitchen.isEvent) &&
           (station.machineId == 0 || IsMachineUnlocked(station.machineId, kitchen.isEvent));
}

int FoodOn(const ServePlateController& plate) {
    // Must come first, since the active food is used below without a null check.
    if (plate.Portions() == 0) return kNoFood;
    const auto* platter = dynamic_cast<const YakitoriServePlateController*>(&plate);
    return platter ? platter->foodId : plate.ActiveFood()->FoodId();
}

void LookAt(KitchenView::Station& station) {
    station.state = station.piece->State();
    station.secondsLeft = station.piece->TimeRemain();
    // Other stations keep holds and ready as they are, because their food is handed over from a
    // plate.
    if (!station.Delivers(StationDelivery::TapToCustomer)) return;
    station.holds = station.gives;
    station.ready = station.state == MachineStates::Completed ? 1 : 0;
    // A cask can have several glasses ready, which replaces the plain 1 or 0.
    if (const auto* cask = dynamic_cast<const WineMachine*>(station.piece)) station.ready = cask->ReadyGlasses();
    if (const auto* oven = dynamic_cast<const PizzaMachine*>(station.piece)) {
        // The oven holds the pizza that was put in, not what the station is listed as giving.
        station.holds = station.IsLoaded() ? oven->activeFoodId : kNoFood;
    }
}

}  // namespace

KitchenView::KitchenView(const Kitchen& kitchen) {
    const KitchenData& data = kitchen.Data();
    // Plates come before stations and toppings, whose lists of plates are looked up among them.
    AddPlates(kitchen);
    AddStations(kitchen);
    for (const KitchenTopping& topping : data.toppings) {
        if (!IsIngredientUnlocked(topping.ingredientId, data.isEvent)) continue;
        toppings.push_back(
            {topping.name, topping.ingredientId, Shown(kitchen.Pieces<ServePlateController>(topping.plates))});
    }
    for (const KitchenIngredient& ingredient : data.ingredients) {
        if (ingredient.keep) keptFoods.push_back(ingredient.id);
    }
    // Ovens can be linked only now that the stations are known. A plate without a peel, or whose
    // oven is not in use, is left as it is.
    for (Plate& plate : plates) {
        const auto* peel = dynamic_cast<const PizzaPlate*>(plate.piece);
        if (!peel) continue;
        const auto oven = std::ranges::find(stations, peel->pizzaMachine, &Station::piece);
        if (oven != stations.end()) plate.oven = static_cast<int>(oven - stations.begin());
    }
}

void KitchenView::AddPlates(const Kitchen& kitchen) {
    for (const KitchenPlate& plate : kitchen.Data().plates) {
        for (const KitchenUnit& unit : plate.units) {
            const auto* piece = kitchen.Piece<ServePlateController>(unit.name);
            // Inactive units are left out, so the upgrade level decides how many there are.
            if (piece->IsActive()) plates.push_back({unit.name, piece});
        }
    }
}

void KitchenView::AddStations(const Kitchen& kitchen) {
    for (const KitchenStation& station : kitchen.Data().stations) {
        if (!IsUsable(kitchen.Data(), station)) continue;
        for (const KitchenUnit& unit : station.units) {
            const auto* piece = kitchen.Piece<Machine>(unit.name);
            if (!piece->IsActive()) continue;
            const Source source{station.ControlName(unit), station.ingredientId, Shown(piece->plates)};
            stations.push_back({source, &station.Info(), piece, StarterOf(kitchen.Data(), station, unit)});
        }
    }
}

std::vector<int> KitchenView::Shown(const std::vector<ServePlateController*>& pieces) const {
    std::vector<int> shown;
    for (const ServePlateController* piece : pieces) {
        const auto plate = std::ranges::find(plates, piece, &Plate::piece);
        // Pieces that are not in use drop out, while the rest keep the source's order, on which
        // the choice of the first taker depends. If the second of three is missing, the indexes of
        // the first and third remain.
        if (plate != plates.end()) shown.push_back(static_cast<int>(plate - plates.begin()));
    }
    return shown;
}

void KitchenView::Look() {
    orders.clear();
    for (const CustomerController* customer : CustomerFactory::Instance().activeCustomers) {
        if (!customer->isWaiting) continue;
        for (const int dish : customer->foodOrders) {
            // One order for each dish, so the dishes of a customer share the same time. With 15 of
            // 60 seconds left, patience is 0.25.
            orders.push_back({dish, customer->remainTime, customer->remainTime / customer->waitTime});
        }
    }
    // Puts the most pressing first, as Jobs expects; equal times keep their order, so a customer's
    // dishes stay together in sequence.
    std::ranges::stable_sort(orders, {}, &Order::secondsLeft);
    for (Plate& plate : plates) {
        plate.food = FoodOn(*plate.piece);
        plate.portions = plate.piece->Portions();
        // A pizza plate asks for a quicker double tap than the bot's pace allows.
        plate.canToss = plate.oven == kNone && std::ranges::count(keptFoods, plate.food) == 0;
    }
    for (Station& station : stations) LookAt(station);
}

}  // namespace zestora
