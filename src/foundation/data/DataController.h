// The one facade through which the game reads and changes the player's save and the configuration behind it.
// A change stays in memory until somebody calls SaveData, except where a comment says that it saves.
// Level progress and the kitchen's values are inherited from RestaurantStore.
#pragma once

#include <algorithm>

#include "engine/scene/Component.h"
#include "foundation/config/AppConfig.h"
#include "foundation/config/ItemsData.h"
#include "foundation/data/RestaurantStore.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class DataController : public Component, public Singleton<DataController>, public RestaurantStore {
public:
    Signal<> onDataChange;  // gold, rubies or experience were set
    Signal<> onSaved;       // the save file has been written

    // --- Loading and saving (DataController.cpp)
    void LoadData();         // the next two
    void LoadLocalData();    // the configuration, then the save
    void PrepareGameData();  // starts the other features and opens the first scene
    void LoadDeviceIdData();
    void LoadVersiondata();
    void LoadExtraJobData();
    bool IsLoaded() const { return file.IsLoaded(); }
    // Writes the save and, with `postData`, uploads it. False (and logged) when it could not be written. Inside a
    // SaveBatch::Together it only waits, and gives true.
    bool SaveData(bool postData);
    // Migrates and adopts a record from elsewhere and writes it, keeping its save time; uploads nothing.
    bool SaveData(GameData record);
    void ResetData();
    void ResetAllData();  // only for a signed-in player: starts the game over
    void SaveUserID(std::string userId) { gameData.userID = std::move(userId); }

    const ExtraJobData& GetExtraJobData() const { return extraJobData; }
    // The main menu may sign in once with the stored token.
    bool CanAuthenFirbase() const { return canAuthen; }
    void SetCanAuthenFirbase(bool value) { canAuthen = value; }
    bool IsTester() const;
    bool CheckVersion() const;  // a newer version has been published

    // --- Currencies, energy and items (DataControllerWallet.cpp)
    int Gold() const { return gameData.gold; }
    void SetGold(int value);
    int Ruby() const { return gameData.ruby; }
    void SetRuby(int value);
    int Experience() const { return gameData.xp; }
    void SetExperience(int value);  // saves
    int Level() const { return gameData.Level(); }
    int GetLevelUpExperience() const { return gameData.GetLevelUpExperience(); }
    int GetRemainExperience() const { return gameData.GetLevelRemainExperience(); }
    // The testers' tools; they save and upload.
    void CheatRuby();
    void RemoveRuby();
    void CheatGold();
    void RemoveGold();

    int Energy() const { return gameData.energy; }
    void SetEnergy(int value);  // saves
    void IncreaseOneEnergy();
    double EnergyTimeStamp() const { return gameData.energyTimeStamp; }
    void SetEnergyTimeStamp(double value) { gameData.energyTimeStamp = value; }
    double UnlimitedEnergyTimeStamp() const { return gameData.unlimitedEnergyTimeStamp; }
    void SetUnlimitedEnergyTimeStamp(double value) { gameData.unlimitedEnergyTimeStamp = value; }
    int UnlimitedEnergyDuration() const { return gameData.unlimitedEnergyTime; }
    void SetUnlimitedEnergyDuration(int seconds);
    void AddUnlimitedEnergy(int minutes);
    bool IsUnlimitedEnergy() const;

    void AddItem(ItemType item, int amount) { gameData.AddItem(item, amount); }
    void UseItem(ItemType item, int amount);
    int GetItemQuantity(ItemType item) const { return gameData.GetItemQuantity(item); }
    bool HasClaimFree(ItemType item) const { return gameData.HasClaimFree(item); }
    void ClaimFree(ItemType item) { gameData.ClaimFree(item); }
    bool IsItemUnlocked(ItemType item) const { return itemsData.IsItemUnlock(item); }
    std::string GetItemName(ItemType item) const { return itemsData.GetItemName(item); }
    Phrase GetItemUnlockMessage(ItemType item) const { return itemsData.GetItemUnlockMessage(item); }
    const ItemData* GetItemDataById(ItemType item) const { return itemsData.GetItemDataById(item); }
    int GetItemCost(ItemType item) const { return itemsData.GetItemCost(item); }
    ItemType GetRandomItemId() const { return itemsData.GetRandomItemId(); }
    std::vector<ItemType> GetAllItemIds() const;

    // --- Restaurants and their upgrades (DataControllerRestaurants.cpp)
    void SetLevelState(int chapter, int levelId, int value) { gameData.SetLevelState(chapter, levelId, value); }
    bool IsRestaurantUnlocked(int id);
    bool HasRestaurantRewarded(int chapterId);
    void SetRestaurantRewarded(int chapterId);  // saves and uploads
    int GetLastestChapter();
    int KeyBoxChapter() const { return gameData.keyBoxChapter; }
    void SetKeyBoxChapter(int chapter) { gameData.keyBoxChapter = chapter; }
    // True when the tutorial is still due; asking marks it as done.
    bool HasRestaurantTutorial(int id);
    bool IsTutorialCompleted(int id) const { return std::ranges::count(gameData.completedTutorials, id) > 0; }
    std::vector<int>& GetTutorialData() { return gameData.completedTutorials; }
    AchivementDatas& GetAchievementData() { return gameData.achivementDatas; }

    float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const override;
    int GetFoodValue(std::span<const int> ingredientIds) const override;

    float GetMachineNextLevelWorkTime(int machineId) const;
    int GetNextLevelMachineCount(int machineId) const;
    int GetMachineUpgradeExp(int machineId) const;
    int GetMachineUpgradeCost(int machineId) const;
    int GetMachineDeliveredTime(int machineId) const;
    int GetMachineTimeStamp(int machineId) const { return gameData.GetMachineTimeStamp(machineId); }
    bool IsMachineUpgrading(int machineId) const { return gameData.IsMachineUpgrading(machineId); }
    void SetMachineStage(int machineId, int level, int timeStamp, bool isUpgrading);
    std::vector<int> GetAllUpgradeableMachines() const;  // those that the gold is enough for

    int GetIngredientUpgradeValue(int ingredientId) const;
    int GetIngredientRewardExp(int ingredientId) const;
    int GetIngredientUpgradeCost(int ingredientId) const;
    int GetIngredientDeliveredTime(int ingredientId) const;
    int GetIngredientTimeStamp(int ingredientId) const { return gameData.GetIngredientTimeStamp(ingredientId); }
    bool IsIngredientUpgrading(int ingredientId) const { return gameData.IsIngredientUpgrading(ingredientId); }
    void SetIngredientStage(int ingredientId, int level, int timeStamp, bool isUpgrading);
    std::vector<int> GetAllUpgradeableIngredients() const;

    int GetRecommendUpgradeId() const { return CurrentRestaurant().GetRecommendUpgradeId(); }
    int GetRecommendIngredientUpgradeId() const { return CurrentRestaurant().GetRecommendIngredientUpgradeId(); }
    int GetRecommendMachineUpgradeId() const { return CurrentRestaurant().GetRecommendMachineUpgradeId(); }

    // --- Timers, flags and the gold pass (DataControllerRewards.cpp)
    double IceCreamTimeStamp();  // this and the next start the truck's timer if it has never run
    int IceCreamDuration();
    void SetIceCreamTimeStamp(double value) { gameData.IceCreamTimeStamp = value; }
    void SetIceCreamDuration(int seconds);
    int IceCreamLevel() const { return gameData.IceCreamLevel; }
    void SetIceCreamLevel(int level) { gameData.IceCreamLevel = level; }
    int IceCreamTimeLevel() const { return IceCreamLevel(); }
    void SetIceCreamTimeLevel(int level) { SetIceCreamLevel(level); }
    bool IsClaimIceCream() const { return claimIceCram; }
    void SetIsClaimIceCream(bool value) { claimIceCram = value; }
    double VideoRewardTimeStamp() const { return gameData.videoRewardTimeStamp; }
    void SetVideoRewardTimeStamp(double value) { gameData.videoRewardTimeStamp = value; }
    int VideoRewardDuration() const { return gameData.videoRewardDuration; }
    void SetVideoRewardDuration(int seconds);

    bool RemoveAds() const { return gameData.RemoveAds != 0; }
    void SetRemoveAds(bool value) { gameData.RemoveAds = value; }
    bool Subcribed() const { return gameData.subscribed != 0; }
    void SetSubcribed(bool value) { gameData.subscribed = value; }
    bool HasBuyStarterPack() const { return gameData.hasBuyStarterPack != 0; }
    void SetHasBuyStarterPack(bool value) { gameData.hasBuyStarterPack = value; }
    float UserIapValue() const { return gameData.userIapValue; }
    void SetUserIapValue(float value) { gameData.userIapValue = value; }
    int AvtCount() const { return gameData.avtCount; }
    void SetAvtCount(int value) { gameData.avtCount = value; }
    // The pop-up that introduces each of the four boosters chosen before play. Other items have none to show.
    bool IsUnlockPopupShown(ItemType booster) const;
    void SetUnlockPopupShown(ItemType booster);
    bool AntiUnlock() const { return IsUnlockPopupShown(ItemType::Anti_OverCook); }
    bool DoubleCoinUnlock() const { return IsUnlockPopupShown(ItemType::Double_Coin); }
    bool InstantCookUnlock() const { return IsUnlockPopupShown(ItemType::Instant_Cook); }
    bool AutoServeUnlock() const { return IsUnlockPopupShown(ItemType::AutoServe); }

    int GoldPassZone() const { return gameData.goldPassZone; }
    void SetGoldPassZone(int zone) { gameData.goldPassZone = zone; }
    int LevelGoldPass() const { return gameData.levelGoldPass; }
    void SetLevelGoldPass(int level) { gameData.levelGoldPass = level; }
    float TimeGoldPassInstall() const { return gameData.firstOpenTimeGoldPass; }
    void SetTimeGoldPassInstall(float stamp) { gameData.firstOpenTimeGoldPass = stamp; }
    bool GPPurchaseZone(int zone);
    void AddGoldPassPurchase(int zone);
    int LevelGPPurchase();  // a count that has begun grows by the passes bought, at every call
    // The current zone's claims. Ask afresh each time: the list may grow, or be replaced by a cloud copy.
    BattlePassData& GetBattlePassData();
    void SetBattlePassData(BattlePassData battle);  // saves and uploads
    int BattlePassCount() const { return static_cast<int>(gameData.battlePassData.size()); }
    void CheckCountFrame() const;  // stores the avatar frames earned in the preference "frame_count_max"

private:
    void Awake() override;
    void OnApplicationQuit() override;
    void JoinSave();
    void LoadConfiguration();
    void OpenFirstScene();
    bool IsGPPurchase();

    SaveFile file{"data.dat", SaveFile::Format::Container, SaveFile::Unit::GameData};
    ItemsData itemsData;
    VersionApp version;
    ExtraJobData extraJobData;
    DeviceIdData deviceIdData;
    bool canAuthen = false;
    bool claimIceCram = false;
};

}  // namespace zestora
