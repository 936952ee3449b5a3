// Tells how often the level in play has been won, by the store that it was given. It lasts for the run.
#pragma once

#include "engine/scene/Component.h"

#include "foundation/config/LevelDataController.h"
#include "foundation/data/RestaurantStore.h"

namespace zestora {

class EventDataManager : public Component, public Singleton<EventDataManager> {
public:
    void SetCurrentEventDataController(RestaurantStore& controller) { store = &controller; }

    // Zero without a store or a level.
    int GetStateLevelData() const {
        const auto& level = LevelDataController::Instance().currentLevel;
        return store && level ? store->GetLevelState(store->currentChapter, level->id) : 0;
    }

private:
    RestaurantStore* store = nullptr;
};

}  // namespace zestora
