// The balance of one restaurant ("res_config_<id>"): its machines, ingredients, prices and level count.
// Queries that depend on an upgrade level read it from the main save at each call.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;
struct ConfigDocument;

struct MachineData {
    int id = 0;
    std::string machineName;
    int level = 1;                            // in a new save
    int unlock = 1;                           // the level id from which it is available
    std::vector<int> machineCounts{1, 2, 3};  // entry L - 1 is level L
    std::vector<float> workTimes;
    std::vector<int> upgradePrices;  // entry L is the upgrade from level L
    std::vector<int> rewardExps;

    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }
    int MachineLevel() const;
    int MachineCount() const;
    int NextLevelMachineCount() const;
    float WorkTime() const;
    float NextLevelWorkTime() const;
    int UpgradePrice() const;  // out of anybody's reach at the last level
    int RewardExp() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct IngredientData {
    int id = 0;
    std::string ingredientName;
    int level = 0;
    int unlock = 0;
    std::vector<int> golds;          // entry L - 1 is level L
    std::vector<int> upgradePrices;  // entry L is the upgrade from level L
    std::vector<int> rewardExps;

    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }
    int IngredientLevel() const;
    int Gold() const;
    int GetUpgradedGoldValue() const;
    int UpgradePrice() const;  // out of anybody's reach at the last level
    int RewardExp() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct RestaurantData {
    static constexpr int kNoUpgrade = -1;

    int id = 0;
    std::string restaurantName = "Breakfast Cafe";
    std::string sceneName = "Restaurant1";
    int keyRequired = 0;
    std::string shopUpgradeProgress;           // the recommended path: "<id>_<level>-<id>_<level>..."
    std::vector<int> levelProgressLock;        // the last level of each section of the level map
    std::vector<int> ingredientDeliveredTime;  // seconds; entry L is the upgrade from level L
    std::vector<int> machineDeliveredTime;
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;

    int LevelCount() const { return levelProgressLock.empty() ? 0 : levelProgressLock.back(); }

    bool IsMachineId(int machineId) const { return GetMachine(machineId) != nullptr; }
    const MachineData* GetMachine(int machineId) const;
    const IngredientData* GetIngredient(int ingredientId) const;
    // For ids that must be there: an unknown one is logged and gives an empty record.
    const MachineData& Machine(int machineId) const;
    const IngredientData& Ingredient(int ingredientId) const;

    std::string GetMachineName(int machineId) const { return Machine(machineId).machineName; }
    float GetWorkTime(int machineId) const { return Machine(machineId).WorkTime(); }
    float GetNextLevelWorkTime(int machineId) const { return Machine(machineId).NextLevelWorkTime(); }
    int GetMachineUpgradeCost(int machineId) const { return Machine(machineId).UpgradePrice(); }
    int GetMachineUpgradeExp(int machineId) const { return Machine(machineId).RewardExp(); }
    int GetMachineCount(int machineId) const { return Machine(machineId).MachineCount(); }
    int GetNextLevelMachineCount(int machineId) const { return Machine(machineId).NextLevelMachineCount(); }
    int GetMachineDeliveredTime(int machineId) const;

    std::string GetIngredientName(int ingredientId) const { return Ingredient(ingredientId).ingredientName; }
    int GetCurrentIngredientValue(int ingredientId) const { return Ingredient(ingredientId).Gold(); }
    int GetUpgradeIngredientValue(int ingredientId) const { return Ingredient(ingredientId).GetUpgradedGoldValue(); }
    int GetIngredientUpgradeExp(int ingredientId) const { return Ingredient(ingredientId).RewardExp(); }
    int GetIngredientUpgradeCost(int ingredientId) const { return Ingredient(ingredientId).UpgradePrice(); }
    int GetIngredientDeliveredTime(int ingredientId) const;

    // The first step of the recommended path that the player has not reached, or kNoUpgrade.
    int GetRecommendUpgradeId() const;
    int GetRecommendIngredientUpgradeId() const;
    int GetRecommendMachineUpgradeId() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

// Reads the document of restaurant `id`. A remote copy must also fit the packaged kitchen and levels, which no server
// can change; one that does not is logged and the packaged copy is used.
std::optional<RestaurantData> ReadRestaurant(const ConfigDocument& document, int id);

}  // namespace zestora
