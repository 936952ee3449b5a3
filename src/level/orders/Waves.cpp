/*
 * Picks the wave that a level is played with, and has OrderFactory draw or check the orders for
 * it. Drawing and checking both go through ChooseWave, so the wave that was checked is also the
 * one played, as long as the player's highest level stays the same in between.
 */
#include "level/orders/Waves.h"

#include "engine/core/Log.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"

namespace zestora {
namespace {

constexpr int kLateWavesFromLevelInFirstChapter = 5;
constexpr int kLateWavesFromLevel = 12;
constexpr int kPuddingTutorialLevel = 13;  // of the first chapter; it places two customers

// A second set of waves takes over once the player has moved on in the restaurant.
bool HasLateWaves(const LevelData& level) { return std::ssize(level.waves) >= 2 * LevelData::kColumns; }

std::string ChooseWave(const LevelData& level) {
    const int threshold = level.chapter == 1 ? kLateWavesFromLevelInFirstChapter : kLateWavesFromLevel;
    // With the threshold of 12, a highest level of 11 still gets the current wave and 12 gets the
    // late one. The size test must hold before the return below, which reads from the second set
    // of kColumns entries.
    if (!HasLateWaves(level) || DataController::Instance().GetHighestLevel(level.chapter) < threshold) {
        return level.GetCurrentWave();
    }
    return level.waves[level.Column() + LevelData::kColumns];
}

std::optional<std::string> FindFault(const LevelData& level, const DishesByType& unlocked) {
    if (level.GetCustomerSpeed() <= 0) return "its customers have no speed";
    return OrderFactory::FindFault(ChooseWave(level), level.GetFoodSpawnPercent(), unlocked);
}

}  // namespace

std::vector<std::vector<int>> DrawOrders(const LevelData& level, const DishesByType& unlocked, bool isTut) {
    int skipped = 0;
    // Level 13 of chapter 1 passes 2, other tutorial levels with late waves pass 1, and shorter
    // levels pass 0.
    if (isTut && HasLateWaves(level)) skipped = level.chapter == 1 && level.id == kPuddingTutorialLevel ? 2 : 1;
    return OrderFactory(ChooseWave(level), level.GetFoodSpawnPercent(), unlocked, skipped).orders;
}

LevelData PlayableLevel(const LevelData& level, const DishesByType& unlocked) {
    const auto fault = FindFault(level, unlocked);
    if (!fault) return level;

    const auto packaged = LevelDataController::ReadPackagedLevel(level.chapter, level.id);
    // The packaged copy has to pass the same check. If it is absent or fails too, the caller gets
    // the level it passed in, fault and all.
    if (packaged && !FindFault(*packaged, unlocked)) {
        Log::Error("Remote level_{}_{} is refused: {}", level.chapter, level.id, *fault);
        return *packaged;
    }
    Log::Error("Level {}-{}: {}", level.chapter, level.id, *fault);
    return level;
}

}  // namespace zestora
