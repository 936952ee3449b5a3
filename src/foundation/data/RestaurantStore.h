// A set of restaurants together with the player's progress in them. The main save and the event save are both one,
// so stations, foods and the level ask `RestaurantStore::For(isEvent)` and need not know which they read.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/config/RestaurantData.h"
#include "foundation/data/GameData.h"

namespace zestora {

class RestaurantStore {
public:
    virtual ~RestaurantStore() = default;

    // The event store for an event level, otherwise the DataController.
    static RestaurantStore& For(bool isEvent);

    int currentChapter = -1;  // the restaurant in play

    GameData& GetGameData() { return gameData; }
    const std::vector<RestaurantData>& GetRestaurants() const { return restaurantDatas; }
    const RestaurantData* GetRestaurantById(int id) const;
    // When `currentChapter` names no restaurant, that is logged and an empty record is given.
    const RestaurantData& CurrentRestaurant() const;

    // Progress through a restaurant's levels.
    int GetTotalLevelsPerRestaurant(int chapter) const;
    std::vector<int> GetLevelProgressUnlock(int chapter) const;
    std::string GetGamePlayScene(int chapter) const;  // empty for an unknown restaurant
    int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
    int GetHighestLevel(int chapter);   // won so far; 1 when none is
    int GetNextLevel(int chapter);      // the first one that is not ahead of the last
    int GetFocusKeyLevel(int chapter);  // the first one that still holds its key
    int GetRestaurantKeyGranted(int chapter);
    int GetTotalKeyGranted();

    // The kitchen of the restaurant in play.
    int GetMachineLevel(int machineId) const { return gameData.GetMachineState(machineId); }
    int GetMachineCount(int machineId) const;
    virtual float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;
    std::string GetMachineName(int machineId) const;
    bool IsMachineUnlocked(int machineId, int currentLevel);
    int GetIngredientLevel(int ingredientId) const { return gameData.GetIngredientLevel(ingredientId); }
    int GetIngredientValue(int ingredientId) const;
    std::string GetIngredientName(int ingredientId) const;
    bool IsIngredientUnlocked(int ingredientId, int currentLevel);
    virtual int GetFoodValue(std::span<const int> ingredientIds) const;

protected:
    GameData gameData;
    std::vector<RestaurantData> restaurantDatas;

private:
    bool IsKeyGranted(int chapter, int levelId);
    int UnlockLevel(int currentLevel);
};

}  // namespace zestora
