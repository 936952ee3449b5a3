/*
 * Brings a started game to a chosen point by calling its controllers directly instead of tapping
 * through screens. The helpers work on shared singletons, so what one sets, the next builds on.
 * Several begin with LoadSave, which does its work only while no save is loaded. ReturnFromWin
 * records a win and ends in OpenMenu, which also starts the features when it leaves the login
 * scene.
 */
#include "playtest/staging/Staging.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/ports/GoldPassStartUp.h"
#include "foundation/shell/SceneController.h"
#include "menu/hub/MainMenuController.h"
#include "tutorials/hints/EventManager.h"
#include "tutorials/walkthroughs/Walkthroughs.h"

namespace zestora::Staging {
namespace {

void WaitForScene(Driver& game) {
    game.WaitFor([] { return !SceneController::Instance().IsChanging(); });
}

// What the title's Play button does after loading the save. Called during a scene change, so that the first scene it
// asks for is not loaded.
void StartFeatures() {
    auto& data = DataController::Instance();
    auto& levels = LevelDataController::Instance();
    // Held across the start-up calls and put back after them, so that the chapter and level chosen
    // by ReturnFromWin still stand when the menu opens.
    const int chapter = data.currentChapter;
    const auto level = levels.currentLevel;
    data.PrepareGameData();
    EventManager::Instance().UnRegisterGameEvent();
    if (auto* goldPass = Find<GoldPassStartUp>()) goldPass->LoadDataGoldPass();
    data.currentChapter = chapter;
    if (level) levels.currentLevel = level;
}

}  // namespace

void LoadSave(Driver& game) {
    // Returning early also keeps walkthroughs on after AllowWalkthroughs, since later helpers call
    // this again.
    if (DataController::Instance().IsLoaded()) return;
    game.Until(kLoginScene);
    DataController::Instance().LoadLocalData();
    Walkthroughs::Instance().SetEnabled(false);
}

void AllowHints(Driver& game) {
    LoadSave(game);
    EventManager::Instance().InitiateGameEvent();
    EventManager::Instance().RegisterGameEvent();
}

void AllowWalkthroughs(Driver& game) {
    LoadSave(game);
    Walkthroughs::Instance().SetEnabled(true);
}

void SkipOpeningOffer() { SceneController::Instance().IsMenuLoaded = true; }

void SkipBoosterHints(ItemType booster) {
    // A booster with id 50 has hints 50 and 51. The answer is dropped, as asking is what marks
    // them.
    for (const int hint : {ItemId(booster), ItemId(booster) + 1})
        DataController::Instance().HasRestaurantTutorial(hint);
}

void SkipBoosterHints() {
    for (const ItemType booster : DataController::Instance().GetAllItemIds()) SkipBoosterHints(booster);
}

void WinUpTo(Driver& game, int chapter, int level) {
    LoadSave(game);
    auto& data = DataController::Instance();
    for (const RestaurantData& restaurant : data.GetRestaurants()) {
        if (restaurant.id > chapter) continue;
        for (const LevelData& won : LevelDataController::Instance().GetLevels(restaurant.id)) {
            // Relies on ascending level ids. With chapter 3 and level 5, chapter 3 ends after
            // level 5, while chapters 1 and 2 run to their last level.
            if (restaurant.id == chapter && won.id > level) break;
            // With key 3, state 1 rises to 3, while a state already above the key is kept.
            data.SetLevelState(won.chapter, won.id, std::max(won.State(), won.key));
        }
        if (restaurant.id < chapter) data.GetGameData().SetRestaurantRewarded(restaurant.id);
    }
    data.SetKeyBoxChapter(chapter);
}

void OpenMenu(Driver& game) {
    LoadSave(game);
    WaitForScene(game);
    SceneController::Instance().LoadScene(kMainMenuScene, true);
    if (game.Scene() == kLoginScene) StartFeatures();
    WaitForScene(game);
    const bool ready = game.WaitFor([] {
        const auto* menu = Find<MainMenuController>();
        return menu && menu->IsAtRest();
    });
    // A menu that stays busy is only logged, and the caller carries on.
    if (!ready) Log::Error("The main menu did not come to rest");
}

void ReturnFromWin(Driver& game, int chapter, int level, int gold) {
    LoadSave(game);
    auto& levels = LevelDataController::Instance();
    if (!levels.LoadLevel(chapter, level)) return;
    DataController::Instance().currentChapter = chapter;
    levels.RecordWin(*levels.currentLevel, gold);
    OpenMenu(game);
}

void OpenRestaurant(Driver& game, int chapter, DetailTab tab) {
    for (Panel* panel : FindAll<Panel>()) panel->CloseAtOnce();
    DataController::Instance().currentChapter = chapter;
    Find<DetailPanelController>()->OpenDetailPanel(tab);
    game.Wait(1);
}

void FailSaves(Driver& game, SaveFailure failure) {
    // Occupying this name makes the save fail: writes to /dev/full report a full disk, and a
    // directory cannot be opened for writing.
    const std::filesystem::path temporary = game.DataDir() / "data.dat.tmp";
    if (failure == SaveFailure::DiskFull) {
        std::filesystem::create_symlink("/dev/full", temporary);
    } else {
        std::filesystem::create_directory(temporary);
    }
    DataController::Instance().SaveData(false);
    game.TakeErrors();
}

}  // namespace zestora::Staging
