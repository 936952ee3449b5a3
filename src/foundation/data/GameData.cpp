/*
 * Derives the player level from experience, keeps the records of levels, machines, ingredients and
 * items, and moves the difficulty tier with the results of finished levels. Records sit in plain
 * vectors that are searched by id. A getter that finds nothing answers with a default, and
 * GetLevelState also adds the record, which can move the other level states in memory.
 * SaveGameResult appends to a sliding window of results and then lets CalculatePlayerTier judge
 * it, so the tier depends on both the window and the tier held before.
 */
#include "foundation/data/GameData.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Log.h"
#include "foundation/data/Counts.h"

namespace zestora {
namespace {

constexpr int kBaseLevelTier1 = 350;
constexpr int kBaseLevelIncreaseTier1 = 10;
constexpr int kBaseLevelTier2 = 2051;
constexpr int kBaseLevelIncreaseTier2 = 115;
constexpr int kFirstTier2Level = 10;

// These codes are stored in gameResultRecords, so changing a number changes the meaning of
// existing saves. Both wins lie above both losses, which lets TrailingWins catch them with one
// open-ended range.
constexpr int kLoss = 0;
constexpr int kLossAfterContinue = 1;
constexpr int kWin = 5;
constexpr int kWinAfterContinue = 6;

// The window holds five results, so Strong needs all of them to be wins, and a larger number here
// could not be reached.
constexpr int kWinsToStrong = 5;
constexpr int kContinuedLossesToDrop = 3;
constexpr int kLossesToLeaveStrong = 3;
constexpr int kLossesToWeak = 4;

// Level 1 takes 350 points and level 9 takes 350 + 10 * 8 = 430. From level 10 the second formula
// applies: 2051 there, 2166 at level 11.
int LevelWidth(int level) {
    return level < kFirstTier2Level ? kBaseLevelTier1 + kBaseLevelIncreaseTier1 * (level - 1)
                                    : kBaseLevelTier2 + kBaseLevelIncreaseTier2 * (level - kFirstTier2Level);
}

struct PlayerProgress {
    int level;
    int remainder;
};

// Pays for one level after another until the rest no longer covers the next width. With 400
// points, level 1 costs 350, which leaves level 2 with a remainder of 50; exactly 350 gives level
// 2 with 0. At kMaxPlayerLevel the loop stops and the remainder keeps growing.
PlayerProgress ProgressOf(int xp) {
    PlayerProgress progress{1, xp};
    while (progress.level < kMaxPlayerLevel && progress.remainder >= LevelWidth(progress.level)) {
        progress.remainder -= LevelWidth(progress.level++);
    }
    return progress;
}

// The pointer leads into the caller's container and is const when the container is. It is valid
// only until that vector grows.
template <class States, class Id>
auto* FirstWithId(States&& states, Id id) {
    const auto state = std::ranges::find_if(states, [id](const auto& each) { return each.id == id; });
    return state == states.end() ? nullptr : &*state;
}

// Level ids repeat between restaurants, so both numbers must match. Given a reversed view, the
// same search finds the last match.
template <class States>
LevelState* FirstLevel(States&& states, int chapter, int levelId) {
    for (LevelState& state : states) {
        if (state.id == levelId && state.chapterId == chapter) return &state;
    }
    return nullptr;
}

// Gives a copy, so changing the result does not touch the save. An unknown id reads as level 1.
UpgradeState StateOrDefault(const std::vector<UpgradeState>& states, int id) {
    const UpgradeState* state = FirstWithId(states, id);
    return state ? *state : UpgradeState{.id = id, .level = 1};
}

// An id that two restaurants list has two states, and the lookups read the first.
bool UpdateState(std::vector<UpgradeState>& states, const UpgradeState& value) {
    // Only the upper end of the level is limited here, while the time stamp is only kept from
    // going below zero.
    const UpgradeState bounded{value.id, std::min(kMaxUpgradeLevel, value.level), std::max(0, value.timeStamp),
                               value.isUpgrading};
    // Overwrites every state with this id, so duplicates stay equal and the first one, which the
    // getters read, is up to date.
    std::ranges::replace(states, value.id, bounded, &UpgradeState::id);
    return FirstWithId(states, value.id) != nullptr;
}

// How many results at the end lie between `low` and `high`.
int TrailingRun(const std::vector<int>& results, int low, int high) {
    const auto breaks = [=](int result) { return result < low || result > high; };
    return static_cast<int>(std::find_if(results.rbegin(), results.rend(), breaks) - results.rbegin());
}

int TrailingWins(const std::vector<int>& results) {
    return TrailingRun(results, kWin, std::numeric_limits<int>::max());
}

// Plain and continued losses are counted as separate runs, and each breaks the other: 0, 0, 1, 0,
// 0 holds a plain run of 2 and no continued one.
bool IsOnLosingRun(const std::vector<int>& results, int plainLosses) {
    return TrailingRun(results, kLossAfterContinue, kLossAfterContinue) >= kContinuedLossesToDrop ||
           TrailingRun(results, kLoss, kLoss) >= plainLosses;
}

}  // namespace

int GameData::Level() const { return ProgressOf(xp).level; }
int GameData::GetLevelUpExperience() const { return LevelWidth(Level()); }
int GameData::GetLevelRemainExperience() const { return ProgressOf(xp).remainder; }

int GameData::GetLevelState(int chapter, int levelId) {
    if (const LevelState* state = FirstLevel(levelStates, chapter, levelId)) return state->level;
    levelStates.push_back({chapter, levelId, 0});
    return 0;
}

void GameData::SetLevelState(int chapter, int levelId, int value) {
    // Searches from the back, whereas GetLevelState searches from the front. The two agree as long
    // as a chapter and level pair has a single state, which DropStrayLevels restores when a save
    // is migrated.
    LevelState* state = FirstLevel(levelStates | std::views::reverse, chapter, levelId);
    if (state == nullptr) {
        Log::Warn("Cant find this level state. Init a new one");
        state = &levelStates.emplace_back(LevelState{chapter, levelId, 0});
    }
    // The new value replaces the old one even when it is lower.
    state->level = std::min(kMaxLevelState, value);
}

int GameData::GetMachineState(int machineId) const { return StateOrDefault(machineStates, machineId).level; }
int GameData::GetMachineTimeStamp(int machineId) const { return StateOrDefault(machineStates, machineId).timeStamp; }
bool GameData::IsMachineUpgrading(int machineId) const { return StateOrDefault(machineStates, machineId).isUpgrading; }

void GameData::SetMachineState(int machineId, int level, int timeStamp, bool isUpgrading) {
    const MachineState value{machineId, level, timeStamp, isUpgrading};
    if (UpdateState(machineStates, value)) return;
    Log::Error("Cant find this machine, init a new one");
    // With the values passed, or a paid upgrade would start no delivery.
    machineStates.push_back(value);
}

int GameData::GetIngredientLevel(int ingredientId) const {
    return StateOrDefault(ingredientStates, ingredientId).level;
}

int GameData::GetIngredientTimeStamp(int ingredientId) const {
    return StateOrDefault(ingredientStates, ingredientId).timeStamp;
}

bool GameData::IsIngredientUpgrading(int ingredientId) const {
    return StateOrDefault(ingredientStates, ingredientId).isUpgrading;
}

void GameData::SetIngredientState(int ingredientId, int level, int timeStamp, bool isUpgrading) {
    const IngredientState value{ingredientId, level, timeStamp, isUpgrading};
    if (UpdateState(ingredientStates, value)) return;
    Log::Warn("Cant find this ingredient. init a new one");
    ingredientStates.push_back(value);
}

// The amount passes through BoundedCount before the addition and the sum passes through it again,
// so the stored quantity is a bounded one in both branches.
void GameData::AddItem(ItemType item, int amount) {
    if (ItemState* state = FirstWithId(itemStates, item)) {
        state->quantity = BoundedCount(state->quantity + BoundedCount(amount));
    } else {
        itemStates.push_back({.id = item, .quantity = BoundedCount(amount)});
    }
}

int GameData::GetItemQuantity(ItemType item) const {
    const ItemState* state = FirstWithId(itemStates, item);
    return state ? state->quantity : 0;
}

// Taking more than is held empties the stock without telling the caller: 2 held and 5 used leaves
// 0. Callers that must not overspend have to ask GetItemQuantity first.
void GameData::UseItem(ItemType item, int amount) {
    for (ItemState& state : itemStates) {
        if (state.id == item) state.quantity = std::max(0, state.quantity - amount);
    }
}

bool GameData::HasClaimFree(ItemType item) const {
    const ItemState* state = FirstWithId(itemStates, item);
    // An item without a record counts as already claimed, so no free claim is offered that
    // ClaimFree could not mark as used.
    return state == nullptr || state->hasClaimFree;
}

void GameData::ClaimFree(ItemType item) {
    for (ItemState& state : itemStates) {
        if (state.id == item) state.hasClaimFree = true;
    }
}

void GameData::SaveGameResult(bool isWin, bool isUseItem) {
    // A list that is too short, such as an empty one, is replaced by a full window of kNoResult.
    // That value lies outside the ranges of wins and losses, so it ends any run. Dropping the
    // oldest entry before appending then keeps the length constant.
    if (std::ssize(gameResultRecords) < kResultCount) gameResultRecords.assign(kResultCount, kNoResult);
    gameResultRecords.erase(gameResultRecords.begin());
    if (isWin) {
        gameResultRecords.push_back(isUseItem ? kWinAfterContinue : kWin);
    } else {
        gameResultRecords.push_back(isUseItem ? kLossAfterContinue : kLoss);
    }
    CalculatePlayerTier();
}

// Needs a non-empty window, which SaveGameResult provides. Weak is left with a single win, and
// further losses change nothing there. Strong falls to Normal after three plain losses, Normal to
// Weak after four; three continued losses suffice for either. From Strong, 5, 5, 0, 0, 0 gives
// Normal and leaves -1, -1, -1, -1, 0, so three more plain losses lead to Weak.
void GameData::CalculatePlayerTier() {
    const int wins = TrailingWins(gameResultRecords);
    const bool isStrong = playerTier == PlayerTier::Strong;
    if (wins >= kWinsToStrong) {
        playerTier = PlayerTier::Strong;
    } else if (playerTier == PlayerTier::Weak) {
        if (wins > 0) playerTier = PlayerTier::Normal;
    } else if (IsOnLosingRun(gameResultRecords, isStrong ? kLossesToLeaveStrong : kLossesToWeak)) {
        playerTier = isStrong ? PlayerTier::Normal : PlayerTier::Weak;
        // Forgetting the run makes the next step down wait for a fresh one.
        std::fill(gameResultRecords.begin(), gameResultRecords.end() - 1, kNoResult);
    }
}

// Ignores `playerTier` and applies the Normal thresholds. It can differ from that field, since a
// step down wipes the run that caused it.
PlayerTier GameData::GetPlayerTier() const {
    if (TrailingWins(gameResultRecords) >= kWinsToStrong) return PlayerTier::Strong;
    return IsOnLosingRun(gameResultRecords, kLossesToWeak) ? PlayerTier::Weak : PlayerTier::Normal;
}

// Chapter ids start at 1 and the list at 0. An id outside the list counts as not rewarded.
bool GameData::HasRestaurantRewarded(int chapterId) const {
    return chapterId >= 1 && chapterId <= std::ssize(restaurantRewardRecords) &&
           restaurantRewardRecords[static_cast<std::size_t>(chapterId - 1)] == 1;
}

void GameData::SetRestaurantRewarded(int chapterId) {
    if (chapterId < 1) return;
    const auto count = static_cast<std::size_t>(chapterId);
    // Growing the list fills the gap with zeros, which read as not rewarded: chapter 4 on an empty
    // list gives 0, 0, 0, 1.
    if (restaurantRewardRecords.size() < count) restaurantRewardRecords.resize(count);
    restaurantRewardRecords[count - 1] = 1;
}

}  // namespace zestora
