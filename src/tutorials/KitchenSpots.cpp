/*
 * Translates a kitchen piece's name into a place on the screen and into a title for the player.
 * Both look the name up in the running kitchen, so a level must be loaded.
 */
#include "tutorials/KitchenSpots.h"

#include <algorithm>

#include "engine/input/TapArea.h"
#include "engine/text/Language.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/sources/IngredientSource.h"

namespace zestora {

Spot SpotOfPiece(const std::string& name) {
    const Node* piece = Kitchen::Instance().FindPiece(name);
    TapArea* area = piece->GetInChildren<TapArea>();
    // A tap area inside the piece is preferred; failing that, one that encloses it is used.
    if (!area) area = piece->GetInParents<TapArea>();
    return SpotOf(area ? &area->GetNode() : nullptr);
}

std::string TitleOfPiece(const std::string& name) {
    const Kitchen& kitchen = Kitchen::Instance();
    const RestaurantData& restaurant = RestaurantStore::For(kitchen.Data().isEvent).CurrentRestaurant();
    std::string configured;
    if (const auto* source = kitchen.Piece<IngredientSource>(name)) {
        configured = restaurant.Ingredient(source->IngredientId()).ingredientName;
    } else if (const KitchenStation* station = kitchen.Data().FindStation(name)) {
        // A station that never starts has its ingredient's name as title, not the machine's.
        configured = station->Info().start == StationStart::Never
                         ? restaurant.Ingredient(station->ingredientId).ingredientName
                         : restaurant.Machine(station->machineId).machineName;
    } else {
        return {};
    }
    // Language keys have no spaces: in a restaurant with id 3, "Bun Tray" becomes "res3_BunTray".
    std::erase(configured, ' ');
    return Language::Get(fmt::format("res{}_{}", restaurant.id, configured));
}

}  // namespace zestora
