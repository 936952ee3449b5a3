// Cook: what the stations have, have room for, and should make.
#include <algorithm>

#include "playtest/bot/Cook.h"

namespace zestora {
namespace {

using enum StationDelivery;

constexpr int kNone = KitchenView::kNone;

bool SharePlates(const KitchenView::Source& one, const KitchenView::Source& other) {
    return std::ranges::find_first_of(one.plates, other.plates) != one.plates.end();
}

}  // namespace

int Cook::FirstTaker(const KitchenView::Source& source) const {
    const auto taker = std::ranges::find_if(
        source.plates, [&](int plate) { return recipes.Merge(view.plates[plate].food, source.gives) != kNoFood; });
    return taker == source.plates.end() ? kNone : *taker;
}

int Cook::Target(const Station& station) const {
    if (station.Delivers(TapToMerge)) return FirstTaker(station);
    if (!station.Delivers(TapToPlate)) return kNone;
    const auto empty = std::ranges::find(station.plates, kNoFood, [&](int plate) { return view.plates[plate].food; });
    return empty == station.plates.end() ? kNone : *empty;
}

int Cook::EmptyPlates(const Station& station) const {
    return static_cast<int>(
        std::ranges::count(station.plates, kNoFood, [&](int plate) { return view.plates[plate].food; }));
}

int Cook::PortionsComing(int ingredient) const {
    int portions = 0;
    for (const Station& station : view.stations) {
        if (station.gives != ingredient || !station.IsLoaded()) continue;
        portions += station.Delivers(FillsPlates) ? EmptyPlates(station) : 1;
    }
    return portions;
}

// The loaded stations, this one included, whose food will want the same room on the plates.
int Cook::LoadedRivals(const Station& station) const {
    return static_cast<int>(std::ranges::count_if(view.stations, [&](const Station& other) {
        return other.IsLoaded() && other.Delivers(station.info->delivery) && SharePlates(station, other);
    }));
}

bool Cook::HasSomething(const Station& station) const {
    return station.state == MachineStates::Completed || station.info->start == StationStart::Never;
}

bool Cook::CanStart(const Station& station) const {
    if (station.starter.empty() || station.state != MachineStates::Standby) return false;
    if (station.Delivers(FillsPlates)) {
        // Plates that are about to be served will be free when the batch is done.
        const auto isSpokenFor = [&](int plate) { return jobs.On(plate) != nullptr; };
        return EmptyPlates(station) > 0 ||
               (station.info->id != StationClass::Curry && std::ranges::any_of(station.plates, isSpokenFor));
    }
    if (!station.info->burns) return true;
    const auto hasRoom = [&](int plate) {
        const int food = view.plates[plate].food;
        return food == kNoFood || jobs.On(plate) || recipes.Merge(food, station.gives) != kNoFood;
    };
    const bool mayWaste = condition != ConditionKind::NoBurn && condition != ConditionKind::NoToss;
    const auto room = mayWaste ? std::ssize(station.plates) + 1 : std::ranges::count_if(station.plates, hasRoom);
    // With every plate full of leftovers, one of them will have to go.
    return LoadedRivals(station) < std::max<std::ptrdiff_t>(room, condition == ConditionKind::NoToss ? 0 : 1);
}

// Food is made ahead only where it cannot get in the way of an order.
bool Cook::IsWorthStocking(const Station& station) const {
    if (station.Delivers(TapToMerge)) {
        const auto awaitsIt = [&](int plate) { return recipes.AlwaysTakes(view.plates[plate].food, station.gives); };
        return std::ranges::count_if(station.plates, awaitsIt) > LoadedRivals(station);
    }
    const bool hasPlatesToItself = std::ranges::none_of(view.stations, [&](const Station& other) {
        return other.gives != station.gives && !other.Delivers(TapToMerge) && SharePlates(station, other);
    });
    const int promised = station.Delivers(FillsPlates) ? 0 : LoadedRivals(station);
    return hasPlatesToItself && EmptyPlates(station) > promised;
}

}  // namespace zestora
