/*
 * Gives each order at most one plate or station, once, in the constructor; the queries afterwards
 * only read that result. The orders arrive sorted, so the most pressing one has first pick.
 */
#include "playtest/bot/Jobs.h"

#include <algorithm>

namespace zestora {

Jobs::Jobs(const KitchenView& kitchenView, const Recipes& kitchenRecipes) : view(kitchenView), recipes(kitchenRecipes) {
    for (const KitchenView::Order& order : view.orders) jobs.push_back({order});
    // Whole dishes are dealt out to all jobs first, so that a begun plate goes only to an order
    // that no finished dish covers.
    for (Job& job : jobs) TakeFinished(job);
    for (Job& job : jobs) {
        if (!job.IsBegun()) TakeBegun(job);
    }
}

void Jobs::TakeFinished(Job& job) {
    for (int index = 0; index < std::ssize(view.stations); ++index) {
        const KitchenView::Station& station = view.stations[index];
        // A station that is started from a plate is reserved while it is still at work. Others
        // serve as many jobs as they have portions: with 2 ready, a third order must look
        // elsewhere.
        const int portions = station.info->start == StationStart::Plate ? 1 : station.ready;
        if (station.holds == job.dish && std::ranges::count(jobs, index, &Job::station) < portions) {
            job.station = index;
            return;
        }
    }
    for (int index = 0; index < std::ssize(view.plates); ++index) {
        const KitchenView::Plate& plate = view.plates[index];
        if (plate.food == job.dish && std::ranges::count(jobs, index, &Job::plate) < plate.portions) {
            job.plate = index;
            return;
        }
    }
}

// The free plate that is nearest to the dish.
void Jobs::TakeBegun(Job& job) {
    std::size_t most = 0;
    for (int index = 0; index < std::ssize(view.plates); ++index) {
        const int food = view.plates[index].food;
        if (On(index) || !CanFinish(index, food, job.dish)) continue;
        // Of plates with 1, 3 and 3 fitting ingredients, the second wins, as a tie does not
        // replace it.
        if (const std::size_t size = recipes.Ingredients(food).size(); size > most) {
            most = size;
            job.plate = index;
        }
    }
}

const Job* Jobs::On(int plate) const {
    // Several jobs can share a plate with more portions; the most pressing is given.
    const auto job = std::ranges::find(jobs, plate, &Job::plate);
    return job == jobs.end() ? nullptr : &*job;
}

std::vector<int> Jobs::Missing(const Job& job) const {
    if (job.station != KitchenView::kNone) return {};
    return recipes.Missing(job.plate == KitchenView::kNone ? kNoFood : view.plates[job.plate].food, job.dish);
}

bool Jobs::Advances(int plate, int ingredient, int dish) const {
    return CanFinish(plate, recipes.Merge(view.plates[plate].food, ingredient), dish);
}

bool Jobs::CanFinish(int plate, int food, int dish) const {
    if (food == dish) return true;
    // Tries the missing ingredients in any order that the recipes allow, one merge at a time. For
    // a dish of A, B and C begun with A, it fails if neither B nor C can reach this plate.
    return recipes.IsPartOf(food, dish) && std::ranges::any_of(recipes.Missing(food, dish), [&](int ingredient) {
               return Reaches(ingredient, plate) && CanFinish(plate, recipes.Merge(food, ingredient), dish);
           });
}

bool Jobs::Reaches(int ingredient, int plate) const {
    const auto adds = [&](const KitchenView::Source& source) {
        return source.gives == ingredient && std::ranges::count(source.plates, plate) > 0;
    };
    // Stations that deliver to empty plates do not count, as they cannot add to food.
    return std::ranges::any_of(view.toppings, adds) || std::ranges::any_of(view.stations, [&](const auto& station) {
               return station.Delivers(StationDelivery::TapToMerge) && adds(station);
           });
}

}  // namespace zestora
