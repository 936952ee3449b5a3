/*
 * Puts a made-up level on screen without going through the menu. Data turns the fields of a
 * StagedLevel into a LevelData, and Open makes that the current level before it loads the
 * restaurant scene. The save has to be loaded first, which WinLevelsUpTo sees to even when asked
 * for no wins.
 */
#include "playtest/staging/StagedLevel.h"

#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "playtest/staging/OpenKitchen.h"
#include "stations/kitchen/KitchenFile.h"

namespace zestora {
namespace {

constexpr char kScene[] = "Restaurant1";

template <class T>
std::vector<T> Columns(T value) {
    // Parentheses matter: with braces, an int column would become a list of two numbers, the count
    // and the value.
    return std::vector<T>(LevelData::kColumns, value);
}

}  // namespace

LevelData StagedLevel::Data() const {
    LevelData level;
    level.id = id;
    level.objectiveType = Columns(objective);
    level.objective = Columns(target);
    level.limitType = Columns(limitKind);
    level.limit = Columns(limit);
    level.conditionType = Columns(condition);
    level.waves = Columns(wave);
    level.foodSpawnPercents = Columns(percents);
    level.customerSpeed = Columns(6.f);
    level.customerIntervals = Columns(interval);
    level.customerWaitTime = Columns(patience);
    return level;
}

void StagedLevel::Open(Driver& game) const {
    WinLevelsUpTo(game, 0);
    LevelDataController::Instance().currentLevel = Data();
    Scenes::Load(kScene);
    game.Frames();
}

// The rest of start-up is left out, so that no tutorial or offer gets in the way.
void WinLevelsUpTo(Driver& game, int levelId) {
    if (!DataController::Instance().IsLoaded()) EnterRestaurant(game, LoadKitchen(kScene).value());
    for (int id = 1; id <= levelId; ++id) DataController::Instance().SetLevelState(1, id, 1);
}

}  // namespace zestora
