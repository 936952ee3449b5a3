/*
 * Answers questions about the level in play by joining the current level's id with what the main
 * save or the event store says of a machine or ingredient. The unlock checks need a current level
 * to be set, because they read its id.
 */
#include "stations/base/LevelFacts.h"

#include "foundation/config/LevelDataController.h"
#include "foundation/data/RestaurantStore.h"
#include "level/loop/GameController.h"

namespace zestora {

namespace {

int CurrentLevelId() { return LevelDataController::Instance().currentLevel->id; }

}  // namespace

bool IsBoosterActive(ItemType booster) { return LevelDataController::Instance().CheckItemActive(booster); }

bool IsAutoServing() {
    const GameController* level = GameController::TryInstance();
    // With no GameController there is no lesson, so the booster alone decides.
    return IsBoosterActive(ItemType::AutoServe) && !(level && level->isInLesson);
}

bool IsMachineUnlocked(int machineId, bool isEvent) {
    return RestaurantStore::For(isEvent).IsMachineUnlocked(machineId, CurrentLevelId());
}

bool IsIngredientUnlocked(int ingredientId, bool isEvent) {
    return RestaurantStore::For(isEvent).IsIngredientUnlocked(ingredientId, CurrentLevelId());
}

int OwnedUnits(int machineId, bool isEvent) {
    return IsMachineUnlocked(machineId, isEvent) ? RestaurantStore::For(isEvent).GetMachineCount(machineId) : 0;
}

}  // namespace zestora
