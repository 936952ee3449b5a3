// Puts a newly started game straight into a kitchen, for pictures, measurements and tests.
#pragma once

#include "playtest/Driver.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {

struct RestaurantData;

// Loads the saves, and makes the kitchen's restaurant the one in play.
const RestaurantData& EnterRestaurant(Driver& game, const KitchenData& kitchen);

// The same, with every machine and ingredient at `upgradeLevel` and a long, busy level as the current one, in which
// all is unlocked. It needs none of the restaurant's own levels.
void PrepareKitchen(Driver& game, const KitchenData& kitchen, int upgradeLevel);

// Loads the prepared kitchen with its shutter up and its level not yet started.
void OpenKitchen(Driver& game, const std::string& sceneName);

// Seats a customer at every seat; between them they order as many different dishes as they can.
void SeatCustomers();
// Puts a dish on every plate.
void LayDishes();
// Starts that unit of every station, or its last.
void StartUnits(std::size_t index);

}  // namespace zestora
