/*
 * Loads, saves and wipes the progress in the event restaurants. The state of levels and machines
 * goes to the save file, while the last opened box and the window stamps are kept in Preferences,
 * so ResetData has to clear the box numbers separately. LoadData reads the restaurants first,
 * because both a stored and a fresh state are fitted to them.
 */
#include "events/data/EventDataController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/config/ItemsData.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "menu/hub/EventWindow.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr int kNoBoxOpened = -1;

std::string BoxProgressKey(int chapter) { return fmt::format("event_res_reward_progress_{}", chapter); }

std::vector<RestaurantData> ReadEventRestaurants() {
    std::vector<RestaurantData> restaurants;
    // Ids are tried in sequence and the first that cannot be read ends the list, so a gap hides
    // the restaurants after it.
    for (int id = kBbqChapter;; ++id) {
        auto restaurant = ReadRestaurant(FirebaseServiceController::Instance().GetEventRestaurantData(id), id);
        if (!restaurant) return restaurants;
        restaurants.push_back(std::move(*restaurant));
    }
}

// Brings each stamp to within a week behind the clock, and says whether any moved. One that is ahead of the clock is
// a first opening still to come, and stays.
bool RollWindows() {
    auto& preferences = Preferences::Instance();
    const auto now = static_cast<float>(UtcStamp());
    bool hasRolled = false;
    for (const EventWindow& window : kEventWindows) {
        // A missing stamp reads as now, which makes its age 0 and leaves it unset.
        const float stamp = preferences.GetFloat(window.stampKey, now);
        if (now - stamp <= kSecondsPerWeek) continue;
        // Whole weeks only, so the window keeps its weekday and hour. A stamp 17 days old gives 17
        // / 7, cut to 2, and moves on 14 days to stand 3 days behind.
        const double weeks = std::trunc((now - stamp) / double{kSecondsPerWeek});
        preferences.SetFloat(window.stampKey, static_cast<float>(stamp + weeks * kSecondsPerWeek));
        hasRolled = true;
    }
    return hasRolled;
}

}  // namespace

void EventDataController::LoadData() {
    restaurantDatas = ReadEventRestaurants();
    // The order matters: once the file is loaded, RollWindows is not called, so a later load in
    // the same run neither moves the stamps nor wipes progress for a new week.
    const bool isNewWeek = !file.IsLoaded() && RollWindows();
    auto stored = file.Load<GameData>();
    if (isNewWeek || !stored) {
        ResetData();
        return;
    }
    gameData = std::move(*stored);
    gameData.UpdateGameData({}, restaurantDatas);
}

void EventDataController::SaveData() {
    // On the title screen there is nothing to save yet.
    if (file.IsWritable()) file.Save(gameData);
}

void EventDataController::ResetData() {
    // Both chapters are cleared even if only one window has moved.
    for (const EventWindow& window : kEventWindows) SetRestaurantRewarded(window.chapter, kNoBoxOpened);
    gameData = GameData::Fresh({}, restaurantDatas);
    SaveData();
}

void EventDataController::SetLevelState(int chapter, int levelId, int value) {
    gameData.SetLevelState(chapter, levelId, value);
    SaveData();
}

void EventDataController::SetMachineLevel(int machineId, int level, int timeStamp, bool isUpgrading) {
    gameData.SetMachineState(machineId, level, timeStamp, isUpgrading);
    SaveData();
}

bool EventDataController::HasRestaurantRewarded(int chapter, int progress) const {
    // An exact match, not "at least": once box 1 is opened, asking about box 0 gives false.
    return Preferences::Instance().GetInt(BoxProgressKey(chapter), kNoBoxOpened) == progress;
}

void EventDataController::SetRestaurantRewarded(int chapter, int progress) {
    Preferences::Instance().SetInt(BoxProgressKey(chapter), progress);
}

}  // namespace zestora
