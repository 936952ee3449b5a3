// Cook: the moves, most pressing first.
#include "playtest/bot/Cook.h"

#include <algorithm>
#include <map>

namespace zestora {
namespace {

using enum StationDelivery;

// Each rule looks for one kind of move, and Choose takes the first that is found. Nothing is
// remembered between moves: a new Cook shares out the food again from the latest look, so a rule
// may make just the first step of a plan and leave the rest to the next look. The view must be
// filled before a Cook is made, since its jobs are worked out in the constructor.
constexpr int kNone = KitchenView::kNone;
constexpr float kAboutToBurnSeconds = 6;
constexpr float kAboutToLeaveSeconds = 4;
constexpr float kHeartPatience = 0.5f;
constexpr float kHeartInDanger = 0.6f;

}  // namespace

// The jobs are built from the two reference members, which must therefore stay declared ahead of
// them.
Cook::Cook(const KitchenView& kitchenView, const Recipes& kitchenRecipes, ConditionKind levelCondition)
    : view(kitchenView), recipes(kitchenRecipes), condition(levelCondition), jobs(view, recipes) {}

std::optional<Move> Cook::Choose() const {
    // Serve repeats the work of ServeImpatient without its time limits, so starting a missing
    // ingredient goes ahead of serving a customer who can still wait.
    for (const auto consider :
         {&Cook::SaveFromBurning, &Cook::ServeImpatient, &Cook::StartCooking, &Cook::Serve, &Cook::BeginDish,
          &Cook::AddIngredient, &Cook::ClearBurned, &Cook::ClearBlockedPlate, &Cook::PutAway, &Cook::CookAhead}) {
        if (Choice move = (this->*consider)()) return move;
    }
    return std::nullopt;
}

Cook::Choice Cook::SaveFromBurning() const {
    for (const Station& station : view.stations) {
        const bool isInDanger = station.info->burns && station.state == MachineStates::Completed &&
                                station.secondsLeft < kAboutToBurnSeconds;
        // Food that goes straight to a customer has no target plate, so it is left to HandOver.
        if (!isInDanger || station.Delivers(TapToCustomer)) continue;
        if (Target(station) != kNone) return Move{station.control};
        // Only makes the room; the station itself is tapped after a later look.
        if (Choice move = MakeRoomFor(station)) return move;
    }
    return std::nullopt;
}

Cook::Choice Cook::ServeImpatient() const {
    for (const Job& job : jobs.All()) {
        // Patience of 0.55 is urgent, as it is about to fall below the mark of 0.5. At 0.45 the
        // mark is already passed, and only the seconds left count.
        const bool losesHeart = job.patience > kHeartPatience && job.patience < kHeartInDanger;
        if (job.secondsLeft > kAboutToLeaveSeconds && !losesHeart) continue;
        if (Choice move = HandOver(job)) return move;
    }
    return std::nullopt;
}

Cook::Choice Cook::StartCooking() const {
    std::map<int, int> wanted;
    for (const Job& job : jobs.All()) {
        for (const int ingredient : jobs.Missing(job)) {
            // Counts demand across the jobs, most pressing first. With one portion coming and two
            // jobs that lack it, the first gives 1 <= 1 and is covered, while the second gives 2 >
            // 1 and calls for another start.
            if (++wanted[ingredient] <= PortionsComing(ingredient)) continue;
            for (const Station& station : view.stations) {
                if (station.gives == ingredient && CanStart(station)) return Move{station.starter};
            }
        }
    }
    return std::nullopt;
}

Cook::Choice Cook::Serve() const {
    for (const Job& job : jobs.All()) {
        if (Choice move = HandOver(job)) return move;
    }
    return std::nullopt;
}

Cook::Choice Cook::HandOver(const Job& job) const {
    // A ready station goes first. A job can also be tied to one that is still at work, which then
    // gives no move.
    if (job.station != kNone && view.stations[job.station].ready > 0) return Move{view.stations[job.station].control};
    if (job.plate == kNone) return std::nullopt;
    const KitchenView::Plate& plate = view.plates[job.plate];
    const bool isOvenBusy = plate.oven != kNone && view.stations[plate.oven].state != MachineStates::Standby;
    // A begun dish is held back until it is whole, and so is one whose oven is not on standby.
    return plate.food == job.dish && !isOvenBusy ? Choice(Move{plate.control}) : std::nullopt;
}

Cook::Choice Cook::BeginDish() const {
    for (const Job& job : jobs.All()) {
        if (job.IsBegun()) continue;
        // Of several units, the one that would burn first.
        const Station* best = nullptr;
        for (const Station& station : view.stations) {
            const bool begins = station.gives == recipes.Base(job.dish) && station.Delivers(TapToPlate);
            // The target of such a station is an empty plate, so without one the dish cannot be
            // begun.
            if (!begins || !HasSomething(station) || Target(station) == kNone) continue;
            if (!best || station.secondsLeft < best->secondsLeft) best = &station;
        }
        if (best) return Move{best->control};
    }
    return std::nullopt;
}

Cook::Choice Cook::AddIngredient() const {
    for (const Job& job : jobs.All()) {
        if (job.plate == kNone) continue;
        for (const Station& station : view.stations) {
            if (!station.Delivers(TapToMerge) || !HasSomething(station)) continue;
            if (Choice move = AddTo(job, station)) return move;
        }
        for (const KitchenView::Source& topping : view.toppings) {
            if (Choice move = AddTo(job, topping)) return move;
        }
    }
    return std::nullopt;
}

// A source cannot be aimed: when an earlier plate would catch the ingredient and be spoiled by it, that one goes first.
Cook::Choice Cook::AddTo(const Job& job, const KitchenView::Source& source) const {
    const bool helps =
        std::ranges::count(source.plates, job.plate) > 0 && jobs.Advances(job.plate, source.gives, job.dish);
    if (!helps) return std::nullopt;
    // The tap goes to the first plate in the source's order that can take the ingredient, which
    // need not be this job's plate.
    const int taker = FirstTaker(source);
    const Job* other = jobs.On(taker);
    // It does no harm if nobody waits for the taker, if the tap brings the taker's own dish
    // nearer, or if both plates hold the same food: the next look shares the plates out anew, so
    // either will do.
    const bool isHarmless = !other || view.plates[taker].food == view.plates[job.plate].food ||
                            jobs.Advances(taker, source.gives, other->dish);
    return isHarmless ? Choice(Move{source.control}) : std::nullopt;
}

Cook::Choice Cook::ClearBurned() const {
    const auto burned = std::ranges::find(view.stations, MachineStates::Burned, &Station::state);
    // Clearing burned food is a toss, so the station stays blocked where tossing breaks the
    // condition.
    if (burned == view.stations.end() || condition == ConditionKind::NoToss) return std::nullopt;
    return Move{burned->control, true};
}

Cook::Choice Cook::ClearBlockedPlate() const {
    for (const Job& job : jobs.All()) {
        if (job.IsBegun()) continue;
        for (const Station& station : view.stations) {
            // A station that fills plates counts even with nothing done, because a lack of empty
            // plates can keep it from starting.
            const bool isWaiting = station.Delivers(FillsPlates) || HasSomething(station);
            if (station.gives != recipes.Base(job.dish) || !isWaiting || EmptyPlates(station) > 0) continue;
            if (Choice move = TossSpare(station)) return move;
        }
    }
    return std::nullopt;
}

// Done food that nobody has asked for is safer on a plate.
Cook::Choice Cook::PutAway() const {
    for (const Station& station : view.stations) {
        if (station.state != MachineStates::Completed) continue;
        const int plate = Target(station);
        // A plate with a job is left to AddIngredient, which checks that the food suits the order.
        if (plate == kNone || jobs.On(plate)) continue;
        const int food = view.plates[plate].food;
        // An empty plate is used up only for food that would burn, or when no other loaded station
        // competes for it: the count includes this station, so 1 means no rival. On a plate with
        // food, the addition must suit whatever that food may become.
        const bool suits = food == kNoFood ? station.info->burns || LoadedRivals(station) == 1
                                           : recipes.AlwaysTakes(food, station.gives);
        if (suits) return Move{station.control};
    }
    return std::nullopt;
}

Cook::Choice Cook::CookAhead() const {
    for (const Station& station : view.stations) {
        if (!IsWorthStocking(station)) continue;
        if (CanStart(station)) return Move{station.starter};
        // A station that is never started has its food at hand, so the tap lays it straight on a
        // plate.
        if (station.info->start == StationStart::Never && Target(station) != kNone) return Move{station.control};
    }
    return std::nullopt;
}

// A grill's food needs something to go on; anything else needs an empty plate.
Cook::Choice Cook::MakeRoomFor(const Station& station) const {
    if (station.Delivers(TapToMerge)) {
        for (const Station& other : view.stations) {
            const bool carriesIt = other.Delivers(TapToPlate) && recipes.Merge(other.gives, station.gives) != kNoFood;
            // Lays down food that can carry this station's, so that a later look finds a target
            // for it.
            if (carriesIt && HasSomething(other) && Target(other) != kNone) return Move{other.control};
        }
    }
    for (const int plate : station.plates) {
        const Job* job = jobs.On(plate);
        if (Choice move = job ? HandOver(*job) : std::nullopt) return move;
    }
    // Tossing is the last resort, and used only where burning would break the condition.
    const bool mustToss = condition == ConditionKind::NoBurn && EmptyPlates(station) == 0;
    return mustToss ? TossSpare(station) : std::nullopt;
}

Cook::Choice Cook::TossSpare(const Station& station) const {
    if (condition == ConditionKind::NoToss) return std::nullopt;
    for (const int index : station.plates) {
        const KitchenView::Plate& plate = view.plates[index];
        // Food that is meant for an order is never spare.
        if (plate.food == kNoFood || jobs.On(index)) continue;
        if (plate.canToss) return Move{plate.control, true};
        // A pizza that nobody wants leaves by way of the oven.
        const bool mayBake = plate.oven != kNone && condition != ConditionKind::NoBurn &&
                             view.stations[plate.oven].state == MachineStates::Standby;
        if (mayBake && recipes.IsDish(plate.food)) return Move{plate.control};
    }
    return std::nullopt;
}

}  // namespace zestora
