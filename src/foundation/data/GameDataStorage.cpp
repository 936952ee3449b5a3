// How a GameData is first made, stored, and migrated when it is read back.
#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/Find.h"
#include "foundation/config/ItemsData.h"
#include "foundation/config/RestaurantData.h"
#include "foundation/data/Counts.h"
#include "foundation/data/GameData.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/ports/AchievementBook.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr int kFreshAvatarCount = 100;

// Level ids start again at 1 in each restaurant, so a level needs its chapter in the key, while
// the id alone serves for the other states.
constexpr auto kById = [](const auto& state) { return state.id; };
constexpr auto kByLevel = [](const LevelState& state) { return std::pair(state.chapterId, state.id); };

// The configured states in their order, each replaced by the last stored one of the same key.
template <class State, class KeyOf>
std::vector<State> Merged(std::vector<State> configured, const std::vector<State>& stored, KeyOf keyOf) {
    // The map points into `stored`, which therefore must not change until the function returns. A
    // later duplicate overwrites an earlier one in the map. Stored states whose key is not
    // configured are left out: configured 1, 2, 3 with stored 2, 4 gives 1, stored 2, 3.
    std::map<decltype(keyOf(State{})), const State*> byKey;
    for (const State& state : stored) byKey[keyOf(state)] = &state;
    for (State& state : configured) {
        if (const auto match = byKey.find(keyOf(state)); match != byKey.end()) state = *match->second;
    }
    return configured;
}

// Only the lengths decide. A list at least as long as the configured one stays exactly as it is,
// and a shorter one is rebuilt in the configured order.
template <class State, class KeyOf>
void Complete(std::vector<State>& stored, const std::vector<State>& configured, KeyOf keyOf) {
    if (stored.size() < configured.size()) stored = Merged(configured, stored, keyOf);
}

// As Complete, but whatever the lengths every configured key ends with a state, and no stored state is dropped: one
// whose key the configuration no longer lists may belong to a table that failed to load this time.
template <class State, class KeyOf>
void CompleteKeepingAll(std::vector<State>& stored, const std::vector<State>& configured, KeyOf keyOf) {
    // The shorter list is never the base. Stored 1, 9 against configured 1, 2, 3 is rebuilt as 1,
    // 2, 3 with the stored state for 1, and then 9 is appended. Stored 1, 2, 9 against the same
    // configuration stays in place and gains 3 at the end.
    const bool isRebuilt = stored.size() < configured.size();
    std::vector<State> completed = isRebuilt ? Merged(configured, stored, keyOf) : stored;
    std::set<decltype(keyOf(State{}))> present;
    for (const State& state : completed) present.insert(keyOf(state));
    // The base came from one list, so the other one supplies what is absent. `present` is not
    // extended in the loop, so two entries that share an absent key are both appended, as for an
    // id that two restaurants list.
    for (const State& state : isRebuilt ? stored : configured) {
        if (!present.contains(keyOf(state))) completed.push_back(state);
    }
    // Assigned last, because the loop may still be reading `stored`.
    stored = std::move(completed);
}

// Removes levels of chapter 0 and repeated keys. The first state of a key survives, the one that
// GetLevelState has been reading. The set is captured by reference because the algorithm may copy
// the predicate, and all copies must share what has been seen.
void DropStrayLevels(std::vector<LevelState>& levels) {
    std::set<std::pair<int, int>> seen;
    std::erase_if(levels, [&seen](const LevelState& level) {
        return level.chapterId == 0 || !seen.insert(kByLevel(level)).second;
    });
}

void BoundCounts(GameData& save) {
    const auto bound = [](int& count) { count = BoundedCount(count); };
    // The list holds pointers because a list of values would bound copies and leave the save
    // unchanged.
    for (int* count : {&save.xp, &save.gold, &save.ruby, &save.energy, &save.lvGPPurchase}) bound(*count);
    for (ItemState& item : save.itemStates) bound(item.quantity);
    for (LevelState& level : save.levelStates) bound(level.level);
}

}  // namespace

// Also serves UpdateGameData as the template of what the current configuration expects, so a state
// added here reaches old saves too if its list is merged there.
GameData GameData::Fresh(const ItemsData& itemsData, std::span<const RestaurantData> restaurants) {
    GameData data;
    // A full window of kNoResult, so that the first results are not taken for part of a run.
    data.gameResultRecords.assign(kResultCount, kNoResult);
    data.keyBoxChapter = 1;
    data.IceCreamTimeDuration = 1;
    data.avtCount = kFreshAvatarCount;
    data.energy = kMaxEnergy;
    data.energyTimeStamp = data.IceCreamTimeStamp = UtcStamp();
    for (const ItemData& item : itemsData.items) data.itemStates.push_back({.id = item.id});
    for (const RestaurantData& restaurant : restaurants) {
        for (const MachineData& machine : restaurant.machines) {
            // The starting level comes from the configuration, and so it does for the ingredients
            // below.
            data.machineStates.push_back({.id = machine.id, .level = machine.level});
        }
        for (const IngredientData& ingredient : restaurant.ingredients) {
            data.ingredientStates.push_back({.id = ingredient.id, .level = ingredient.level});
        }
        for (int id = 1; id <= restaurant.LevelCount(); ++id) {
            data.levelStates.push_back({.chapterId = restaurant.id, .id = id});
        }
    }
    // Without an achievement book the list stays empty, which UpdateGameData takes as a table that
    // could not be read.
    if (auto* achievements = Find<AchievementBook>()) data.achivementDatas = achievements->GetDefaultAchievement();
    return data;
}

// Only the state lists and the achievements are compared with the fresh record; of the plain
// fields, just the counts in BoundCounts are touched. Bounding comes first, so the stored states
// are already within limits when they are merged.
void GameData::UpdateGameData(const ItemsData& itemsData, std::span<const RestaurantData> restaurants) {
    const GameData fresh = Fresh(itemsData, restaurants);
    BoundCounts(*this);
    CompleteKeepingAll(itemStates, fresh.itemStates, kById);
    CompleteKeepingAll(machineStates, fresh.machineStates, kById);
    CompleteKeepingAll(ingredientStates, fresh.ingredientStates, kById);
    // Must come before Complete, which compares lengths. With three configured levels, a stored
    // list of 1, 1, 2 would look complete and level 3 would never be added.
    DropStrayLevels(levelStates);
    Complete(levelStates, fresh.levelStates, kByLevel);

    // No defaults at all means that the table could not be read, which must not cost the player's progress.
    const auto& defaults = fresh.achivementDatas.ListAchivementData;
    auto& achievements = achivementDatas.ListAchivementData;
    // A table that was read decides which achievements exist: stored progress is kept for the ids
    // it lists, and stored entries with other ids drop out.
    if (!defaults.empty()) achievements = Merged(defaults, achievements, kById);
}

// The strings are the save format, odd spellings included. A renamed key no longer matches what
// existing saves hold, so a member may be renamed but its key may not. A new member that should
// outlast the run needs a line here.
void GameData::Fields(RecordIo& io) {
    io("xp", xp);
    io("gold", gold);
    io("ruby", ruby);
    io("energy", energy);
    io("energyTimeStamp", energyTimeStamp);
    io("unlimitedEnergyTimeStamp", unlimitedEnergyTimeStamp);
    io("IceCreamTimeStamp", IceCreamTimeStamp);
    io("videoRewardTimeStamp", videoRewardTimeStamp);
    io("unlimitedEnergyTime", unlimitedEnergyTime);
    io("IceCreamTimeDuration", IceCreamTimeDuration);
    io("videoRewardDuration", videoRewardDuration);
    io("gameResultRecords", gameResultRecords);
    io("restaurantRewardRecords", restaurantRewardRecords);
    io("itemStates", itemStates);
    io("machineStates", machineStates);
    io("ingredientStates", ingredientStates);
    io("levelStates", levelStates);
    io("achivementDatas", achivementDatas);
    io("completedTutorials", completedTutorials);
    io("IceCreamLevel", IceCreamLevel);
    io("userID", userID);
    io("SaveTime", SaveTime);
    io("RemoveAds", RemoveAds);
    io("hasClaimLoginReward", hasClaimLoginReward);
    io("canShowRemoveAds", canShowRemoveAds);
    io("keyBoxChapter", keyBoxChapter);
    io("userIapValue", userIapValue);
    io("subscribed", subscribed);
    io("hasBuyStarterPack", hasBuyStarterPack);
    io("popup_anti_overcooked", popup_anti_overcooked);
    io("popup_double_coin", popup_double_coin);
    io("popup_instant_cook", popup_instant_cook);
    io("popup_auto_serve", popup_auto_serve);
    io("goldpassPurchased", goldpassPurchased);
    io("goldPassZone", goldPassZone);
    io("levelGoldPass", levelGoldPass);
    io("lvGPPurchase", lvGPPurchase);
    io("battlePassData", battlePassData);
    io("firstOpenTimeGoldPass", firstOpenTimeGoldPass);
    io("avtCount", avtCount);
    io("avtID", avtID);
    io("frameCount", frameCount);
    io("frameID", frameID);
    io.UnlessEmpty("grantedTransactions", grantedTransactions);
    io.UnlessEmpty("unclaimedRewards", unclaimedRewards);
}

}  // namespace zestora
