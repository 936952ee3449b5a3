// The checks that a kitchen must pass before it is built. Each throws a KitchenError for the first fault it finds.
#pragma once

namespace zestora {

struct KitchenData;
struct RestaurantData;

// Every piece has what its class needs, and every dish can be made.
void CheckWiring(const KitchenData& kitchen);

// The kitchen and its restaurant's configuration have the same machines and ingredients, with room for every unit.
void CheckConfiguration(const KitchenData& kitchen, const RestaurantData& restaurant);

// Customers order a dish as soon as its ingredients are unlocked, so all that makes them must be there by then.
// Only the packaged balance is held to this: a kitchen that fails it can still be built.
void CheckUnlocks(const KitchenData& kitchen, const RestaurantData& restaurant);

// Every picture, rig and sound exists.
void CheckAssets(const KitchenData& kitchen);

}  // namespace zestora
