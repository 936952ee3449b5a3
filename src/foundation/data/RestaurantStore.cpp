/*
 * Answers questions about restaurants by joining their configuration with the level states in the
 * save. Progress methods walk the level ids from 1 to the restaurant's total and keep no cached
 * result. They read through GetLevelState, which adds missing records, and so they are not const.
 * Kitchen methods go through CurrentRestaurant and therefore depend on `currentChapter` being set
 * first. The unlock checks combine both sides.
 */
#include "foundation/data/RestaurantStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/ports/EventStore.h"

namespace zestora {
namespace {

constexpr int kLevelsOfUnknownRestaurant = 10;

}  // namespace

// Without an event store the main one is used after an error is logged, so the caller gets a valid
// reference either way.
RestaurantStore& RestaurantStore::For(bool isEvent) {
    if (isEvent) {
        if (auto* events = Find<EventStore>()) return *events;
        Log::Error("An event level is running without an event store");
    }
    return DataController::Instance();
}

// The pointer leads into `restaurantDatas` and must not be kept across a change of that list.
const RestaurantData* RestaurantStore::GetRestaurantById(int id) const {
    const auto restaurant = std::ranges::find(restaurantDatas, id, &RestaurantData::id);
    return restaurant == restaurantDatas.end() ? nullptr : &*restaurant;
}

const RestaurantData& RestaurantStore::CurrentRestaurant() const {
    // Static, because the reference that is returned has to outlive the call.
    static const RestaurantData kEmpty;
    if (const RestaurantData* restaurant = GetRestaurantById(currentChapter)) return *restaurant;
    Log::Error("Restaurant {} is in play but not configured", currentChapter);
    return kEmpty;
}

int RestaurantStore::GetTotalLevelsPerRestaurant(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->LevelCount() : kLevelsOfUnknownRestaurant;
}

std::vector<int> RestaurantStore::GetLevelProgressUnlock(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->levelProgressLock : std::vector<int>();
}

std::string RestaurantStore::GetGamePlayScene(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->sceneName : std::string();
}

// Searches from the top, so gaps below the highest won level do not matter. Level 1 is not
// checked: the answer 1 can mean that it was won or that nothing was.
int RestaurantStore::GetHighestLevel(int chapter) {
    for (int id = GetTotalLevelsPerRestaurant(chapter); id > 1; --id) {
        if (GetLevelState(chapter, id) > 0) return id;
    }
    return 1;
}

// The state of the last level is the mark that the others are measured against. States 1, 1, 0, 0
// give level 3, and so do 2, 2, 1, 1 in a second round. When all are equal the answer is 1, the
// start of the next round.
int RestaurantStore::GetNextLevel(int chapter) {
    const int last = GetTotalLevelsPerRestaurant(chapter);
    const int lastState = GetLevelState(chapter, last);
    int id = 1;
    while (id < last && GetLevelState(chapter, id) > lastState) ++id;
    return id;
}

int RestaurantStore::GetFocusKeyLevel(int chapter) {
    const int last = GetTotalLevelsPerRestaurant(chapter);
    for (int id = 1; id <= last; ++id) {
        if (!IsKeyGranted(chapter, id)) return id;
    }
    // With all keys earned, the focus falls back to the next level to play.
    return GetNextLevel(chapter);
}

int RestaurantStore::GetRestaurantKeyGranted(int chapter) {
    const int last = GetTotalLevelsPerRestaurant(chapter);
    int keys = 0;
    for (int id = 1; id <= last; ++id) keys += IsKeyGranted(chapter, id) ? 1 : 0;
    return keys;
}

// Reads the state of every level in every restaurant at each call, so it is better not asked for
// in each frame.
int RestaurantStore::GetTotalKeyGranted() {
    int keys = 0;
    for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
    return keys;
}

bool RestaurantStore::IsKeyGranted(int chapter, int levelId) {
    // No key comes without a win, so the tables of restaurants that were never played can stay unread.
    const int state = GetLevelState(chapter, levelId);
    if (state <= 0) return false;
    const LevelData* level = LevelDataController::Instance().GetLevelData(chapter, levelId);
    // A level whose table is missing grants no key even when won. Otherwise the state must reach
    // the level's `key`: with a key of 2, state 1 is not enough.
    return level != nullptr && state >= level->key;
}

int RestaurantStore::GetMachineCount(int machineId) const { return CurrentRestaurant().GetMachineCount(machineId); }

// This version ignores the flag; it is a parameter for the sake of overrides.
float RestaurantStore::GetMachineWorkTime(int machineId, bool) const {
    return CurrentRestaurant().GetWorkTime(machineId);
}

std::string RestaurantStore::GetMachineName(int machineId) const {
    return CurrentRestaurant().GetMachineName(machineId);
}

bool RestaurantStore::IsMachineUnlocked(int machineId, int currentLevel) {
    return CurrentRestaurant().Machine(machineId).IsUnlocked(UnlockLevel(currentLevel));
}

int RestaurantStore::GetIngredientValue(int ingredientId) const {
    return CurrentRestaurant().GetCurrentIngredientValue(ingredientId);
}

std::string RestaurantStore::GetIngredientName(int ingredientId) const {
    return CurrentRestaurant().GetIngredientName(ingredientId);
}

bool RestaurantStore::IsIngredientUnlocked(int ingredientId, int currentLevel) {
    return CurrentRestaurant().Ingredient(ingredientId).IsUnlocked(UnlockLevel(currentLevel));
}

// An ingredient listed twice counts twice, and an empty list is worth 0.
int RestaurantStore::GetFoodValue(std::span<const int> ingredientIds) const {
    int value = 0;
    for (const int id : ingredientIds) value += GetIngredientValue(id);
    return value;
}

// What has been unlocked stays so when an earlier level is replayed, and a finished restaurant has everything.
int RestaurantStore::UnlockLevel(int currentLevel) {
    const int highest = GetHighestLevel(currentChapter);
    // With 10 levels and the first four won, the highest is 4 and the next 5, so replaying level 2
    // unlocks as for level 4. Once all ten are won, the next is 1 again and the answer is 11, one
    // past the end. An untouched restaurant has 1 for both, which is why the highest must also
    // exceed 1.
    const bool isPlayedThrough = highest > 1 && highest >= GetNextLevel(currentChapter);
    return std::max(currentLevel, isPlayedThrough ? GetTotalLevelsPerRestaurant(currentChapter) + 1 : highest);
}

}  // namespace zestora
