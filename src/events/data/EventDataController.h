// The event restaurants and the player's progress in them, which has a save of its own and is wiped every week.
// Currencies, energy and boosters stay in the main save.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/ports/EventStore.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class EventDataController : public Component, public Singleton<EventDataController>, public EventStore {
public:
    // The first load of a run also moves the weekly windows on.
    void LoadData() override;
    void SaveData();
    // Both events start afresh.
    void ResetData();

    // These two save at once.
    void SetLevelState(int chapter, int levelId, int value);
    void SetMachineLevel(int machineId, int level, int timeStamp, bool isUpgrading);

    // `progress` numbers a chapter's key boxes from 0. Only the one opened last is remembered.
    bool HasRestaurantRewarded(int chapter, int progress) const;
    void SetRestaurantRewarded(int chapter, int progress);

private:
    void OnApplicationQuit() override { SaveData(); }

    SaveFile file{"event_data.dat"};
};

}  // namespace zestora
