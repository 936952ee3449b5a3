// DataController: which restaurants are open, and the upgrades of the one in play.
#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

// GetLastestChapter climbs no further than this chapter, even if later ones are open.
constexpr int kLastSuggestedChapter = 8;
// Factors on the cooking seconds: a 20 second machine takes about 14 seconds for a weak player and
// 23 for a strong one.
constexpr float kWeakWorkTimeFactor = 0.7f;
constexpr float kStrongWorkTimeFactor = 1.15f;
constexpr float kWeakFoodValueFactor = 1.5f;

// The first upgrade walkthrough asks for these prices whichever restaurant is in play.
constexpr int kToasterId = 1100;
constexpr int kBreakfastPlatesId = 1105;

PlayerTier TierInPlay() { return PlayerClassifyController::Instance().GetPlayerTier(); }

// Works for machines and ingredients alike and keeps the order of the entries. A price equal to
// the gold counts as affordable: with 250 gold, prices 100, 300 and 250 give the first and third
// ids.
template <class Entry>
std::vector<int> AffordableIds(const std::vector<Entry>& entries, int gold) {
    std::vector<int> ids;
    for (const Entry& entry : entries) {
        if (entry.UpgradePrice() <= gold) ids.push_back(entry.id);
    }
    return ids;
}

}  // namespace

// An id without configuration counts as locked. Otherwise the keys granted in total must reach the
// restaurant's requirement, and an equal number is enough.
bool DataController::IsRestaurantUnlocked(int id) {
    const RestaurantData* restaurant = GetRestaurantById(id);
    return restaurant != nullptr && GetTotalKeyGranted() >= restaurant->keyRequired;
}

bool DataController::HasRestaurantRewarded(int chapterId) {
    // A reward may also be noted in a preference such as "res_reward3". Asking copies that note
    // into the record, so this query can change gameData, though only in memory until the next
    // save.
    if (Preferences::Instance().GetInt("res_reward" + std::to_string(chapterId)) == 1) {
        gameData.SetRestaurantRewarded(chapterId);
    }
    return gameData.HasRestaurantRewarded(chapterId);
}

void DataController::SetRestaurantRewarded(int chapterId) {
    gameData.SetRestaurantRewarded(chapterId);
    SaveData(true);
}

int DataController::GetLastestChapter() {
    int chapter = 1;
    // A chapter is left behind only when the next one is open and its own reward has been taken.
    // With chapters 2 and 3 open and only chapter 1 rewarded, the loop moves to 2 and stops there.
    while (chapter < kLastSuggestedChapter && IsRestaurantUnlocked(chapter + 1) && HasRestaurantRewarded(chapter))
        ++chapter;
    return chapter;
}

// The id is recorded on the first call, so a second call for the same restaurant gives false. The
// mark is not saved here.
bool DataController::HasRestaurantTutorial(int id) {
    std::vector<int>& completed = gameData.completedTutorials;
    if (std::ranges::find(completed, id) != completed.end()) return false;
    completed.push_back(id);
    return true;
}

float DataController::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
    const float seconds = RestaurantStore::GetMachineWorkTime(machineId);
    // Ignoring the mode treats the player as normal, which leaves the base time without a factor.
    const PlayerTier tier = ignoreNoobMode ? PlayerTier::Normal : TierInPlay();
    if (tier == PlayerTier::Weak) return seconds * kWeakWorkTimeFactor;
    return tier == PlayerTier::Strong ? seconds * kStrongWorkTimeFactor : seconds;
}

int DataController::GetFoodValue(std::span<const int> ingredientIds) const {
    const int value = RestaurantStore::GetFoodValue(ingredientIds);
    // The cast drops the fraction: a value of 15 becomes 22.5 and then 22. Strong players get the
    // plain value, as normal ones do.
    return TierInPlay() == PlayerTier::Weak ? static_cast<int>(static_cast<float>(value) * kWeakFoodValueFactor)
                                            : value;
}

// No tier factor is applied here, unlike in GetMachineWorkTime, so a fair comparison with the
// current level needs that method's ignoreNoobMode.
float DataController::GetMachineNextLevelWorkTime(int machineId) const {
    return CurrentRestaurant().GetNextLevelWorkTime(machineId);
}

int DataController::GetNextLevelMachineCount(int machineId) const {
    return CurrentRestaurant().GetNextLevelMachineCount(machineId);
}

int DataController::GetMachineUpgradeExp(int machineId) const {
    return CurrentRestaurant().GetMachineUpgradeExp(machineId);
}

int DataController::GetMachineUpgradeCost(int machineId) const {
    const bool isFirstKitchen = machineId == kToasterId || machineId == kBreakfastPlatesId;
    // The two walkthrough machines are priced from restaurant 1. Should that restaurant be absent
    // from the configuration, the price falls back to the one in play, as for other machines.
    const RestaurantData* first = isFirstKitchen ? GetRestaurantById(1) : nullptr;
    return (first ? *first : CurrentRestaurant()).GetMachineUpgradeCost(machineId);
}

int DataController::GetMachineDeliveredTime(int machineId) const {
    return CurrentRestaurant().GetMachineDeliveredTime(machineId);
}

// Changes the record in memory only; paying the price and saving are left to the caller.
void DataController::SetMachineStage(int machineId, int level, int timeStamp, bool isUpgrading) {
    gameData.SetMachineState(machineId, level, timeStamp, isUpgrading);
}

std::vector<int> DataController::GetAllUpgradeableMachines() const {
    return AffordableIds(CurrentRestaurant().machines, Gold());
}

int DataController::GetIngredientUpgradeValue(int ingredientId) const {
    return CurrentRestaurant().GetUpgradeIngredientValue(ingredientId);
}

int DataController::GetIngredientRewardExp(int ingredientId) const {
    return CurrentRestaurant().GetIngredientUpgradeExp(ingredientId);
}

int DataController::GetIngredientUpgradeCost(int ingredientId) const {
    return CurrentRestaurant().GetIngredientUpgradeCost(ingredientId);
}

int DataController::GetIngredientDeliveredTime(int ingredientId) const {
    return CurrentRestaurant().GetIngredientDeliveredTime(ingredientId);
}

void DataController::SetIngredientStage(int ingredientId, int level, int timeStamp, bool isUpgrading) {
    gameData.SetIngredientState(ingredientId, level, timeStamp, isUpgrading);
}

std::vector<int> DataController::GetAllUpgradeableIngredients() const {
    return AffordableIds(CurrentRestaurant().ingredients, Gold());
}

}  // namespace zestora
