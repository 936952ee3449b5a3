// The store of the event restaurants, as start-up and the kitchen need it.
#pragma once

#include "foundation/data/RestaurantStore.h"

namespace zestora {

class EventStore : public RestaurantStore {
public:
    // Fills `restaurantDatas` and `gameData`. Runs at every start-up, right after the main save is loaded.
    virtual void LoadData() = 0;
};

}  // namespace zestora
