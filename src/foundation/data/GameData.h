// The player's whole save. The event restaurants keep a second one. Field names are the keys of the stored JSON,
// and time stamps are seconds since 2000-01-01 (see TimeStamps.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/LevelRules.h"
#include "foundation/data/SaveRecords.h"

namespace zestora {

struct ItemsData;
struct RestaurantData;

constexpr int kMaxEnergy = 5;
constexpr int kMaxPlayerLevel = 40;

struct GameData {
    int xp = 0;
    int gold = 0;
    int ruby = 0;
    int energy = 0;
    double energyTimeStamp = 0;
    double unlimitedEnergyTimeStamp = 0;
    double IceCreamTimeStamp = 0;
    double videoRewardTimeStamp = 0;
    int unlimitedEnergyTime = 0;
    int IceCreamTimeDuration = 0;
    int videoRewardDuration = 0;
    std::vector<int> gameResultRecords;  // the last five, oldest first
    std::vector<int> restaurantRewardRecords;
    std::vector<ItemState> itemStates;
    std::vector<MachineState> machineStates;
    std::vector<IngredientState> ingredientStates;
    std::vector<LevelState> levelStates;
    AchivementDatas achivementDatas;
    std::vector<int> completedTutorials;
    int IceCreamLevel = 0;
    std::string userID;
    std::int64_t SaveTime = 0;  // ticks of the local clock
    int RemoveAds = 0;
    int hasClaimLoginReward = 0;
    int canShowRemoveAds = 0;
    int keyBoxChapter = 0;
    float userIapValue = 0;
    int subscribed = 0;
    int hasBuyStarterPack = 0;
    int popup_anti_overcooked = 0;
    int popup_double_coin = 0;
    int popup_instant_cook = 0;
    int popup_auto_serve = 0;
    std::vector<int> goldpassPurchased;
    int goldPassZone = 0;
    int levelGoldPass = 0;
    int lvGPPurchase = 0;
    std::vector<BattlePassData> battlePassData;
    float firstOpenTimeGoldPass = 0;
    int avtCount = 0;
    int avtID = 0;
    int frameCount = 0;
    int frameID = 0;
    std::vector<std::string> grantedTransactions;  // of the app store, which may still hold them as pending
    std::vector<Items> unclaimedRewards;           // earned, and waiting in the reward pop-up

    PlayerTier playerTier = PlayerTier::Normal;  // not stored: every run starts at Normal

    // A new player's record: one state for each item, and for each machine, ingredient and level of the restaurants.
    static GameData Fresh(const ItemsData& itemsData, std::span<const RestaurantData> restaurants);
    // Brings a stored record in line with a configuration that may have grown since.
    void UpdateGameData(const ItemsData& itemsData, std::span<const RestaurantData> restaurants);

    int Level() const;
    int GetLevelUpExperience() const;      // the width of the current player level
    int GetLevelRemainExperience() const;  // what has been gained inside it

    int GetLevelState(int chapter, int levelId);  // adds the record when it is missing
    void SetLevelState(int chapter, int levelId, int value);

    int GetMachineState(int machineId) const;  // its level; 1 for an unknown id
    int GetMachineTimeStamp(int machineId) const;
    bool IsMachineUpgrading(int machineId) const;
    void SetMachineState(int machineId, int level, int timeStamp, bool isUpgrading);
    int GetIngredientLevel(int ingredientId) const;
    int GetIngredientTimeStamp(int ingredientId) const;
    bool IsIngredientUpgrading(int ingredientId) const;
    void SetIngredientState(int ingredientId, int level, int timeStamp, bool isUpgrading);

    void AddItem(ItemType item, int amount);
    int GetItemQuantity(ItemType item) const;
    void UseItem(ItemType item, int amount);
    bool HasClaimFree(ItemType item) const;
    void ClaimFree(ItemType item);

    // Records a finished level (`isUseItem`: a continue was taken) and moves `playerTier` when a run calls for it.
    void SaveGameResult(bool isWin, bool isUseItem);
    // The tier that the stored results suggest by themselves.
    PlayerTier GetPlayerTier() const;

    bool HasRestaurantRewarded(int chapterId) const;
    void SetRestaurantRewarded(int chapterId);

    void Fields(RecordIo& io);

private:
    static constexpr int kResultCount = 5;
    static constexpr int kNoResult = -1;

    void CalculatePlayerTier();
};

}  // namespace zestora
