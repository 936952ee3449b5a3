/*
 * Lookups over the lists of a kitchen, each a linear search that gives a pointer into the list
 * itself. Such a pointer goes stale when its list grows, so don't keep one while the kitchen is
 * still being read.
 */
#include "stations/kitchen/KitchenData.h"

#include <algorithm>

namespace zestora {

namespace {

template <class Record>
const Record* FindById(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

template <class Piece>
const Piece* FindByName(const std::vector<Piece>& pieces, std::string_view name) {
    for (const Piece& piece : pieces) {
        if (piece.name == name || std::ranges::count(piece.units, name, &KitchenUnit::name) > 0) return &piece;
    }
    return nullptr;
}

}  // namespace

const KitchenIngredient* KitchenData::FindIngredient(int id) const { return FindById(ingredients, id); }

const KitchenFood* KitchenData::FindFood(int id) const { return FindById(foods, id); }

const KitchenStation* KitchenData::FindStation(std::string_view name) const { return FindByName(stations, name); }

const KitchenPlate* KitchenData::FindPlate(std::string_view name) const { return FindByName(plates, name); }

std::vector<int> KitchenData::BakedBy(const KitchenStation& oven) const {
    std::vector<int> ids;
    for (const KitchenFood& food : foods) {
        // The first ingredient decides: an oven that makes 5 takes a dish of [5, 7] but not one of
        // [7, 5]. front() needs a list that isn't empty, which the reader ensures.
        if (food.isDish && food.ingredientIds.front() == oven.ingredientId) ids.push_back(food.id);
    }
    return ids;
}

}  // namespace zestora
