/*
 * Sets up the save as a tutorial's player would have it, loads the level that leads to the scene,
 * and then the scene itself. OpenTutorial writes to the shared data controllers first, because the
 * scene is loaded after them and takes no settings as arguments. WaitForStep and TapStep then
 * follow the lesson through the overlay's one control.
 */
#include "playtest/staging/OpenTutorial.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "menu/levels/TutorialLevels.h"
#include "playtest/staging/OpenKitchen.h"
#include "stations/kitchen/KitchenFile.h"
#include "tutorials/lessons/Lesson.h"
#include "tutorials/overlay/TutorialOverlay.h"

namespace zestora {
namespace {

constexpr double kLongestWait = 40;
constexpr int kBoostersHeld = 3;

}  // namespace

int LevelOfTutorial(const std::string& scene) {
    const auto row = std::ranges::find(TutorialLevels(), scene, &TutorialLevel::scene);
    return row == TutorialLevels().end() ? 1 : row->level;
}

// A scene that does not load returns false before anything has changed. A kitchen that does not
// load throws instead, through value().
bool OpenTutorial(Driver& game, const std::string& scene, const TutorialPlayer& player) {
    const auto file = LoadTutorialScene(scene);
    if (!file) return false;
    const KitchenData kitchen = LoadKitchen(file->kitchen).value();
    DataController& data = DataController::Instance();
    // On a later call the saves are already loaded, so only the chapter changes and the lines
    // below overwrite what the last call left.
    if (!data.IsLoaded()) EnterRestaurant(game, kitchen);
    data.currentChapter = kitchen.restaurant;

    GameData& save = data.GetGameData();
    const RestaurantData& restaurant = data.CurrentRestaurant();
    for (const MachineData& each : restaurant.machines) save.SetMachineState(each.id, player.upgradeLevel, 0, false);
    for (const auto& each : restaurant.ingredients) save.SetIngredientState(each.id, player.upgradeLevel, 0, false);
    save.playerTier = player.tier;
    for (const ItemType booster : {ItemType::Pudding, ItemType::IceCream}) {
        // Adds only the difference, so repeated calls do not pile up boosters: 1 held adds 2, and
        // 5 held adds -2.
        data.AddItem(booster, kBoostersHeld - data.GetItemQuantity(booster));
    }

    const int level = LevelOfTutorial(scene);
    // Writes the later levels too, to undo the wins of an earlier call. For level 4, levels 1 to 3
    // get 1 and the rest get 0.
    for (int id = 1; id <= restaurant.LevelCount(); ++id) data.SetLevelState(restaurant.id, id, id < level ? 1 : 0);
    LevelDataController& levels = LevelDataController::Instance();
    if (!levels.LoadLevel(restaurant.id, level)) return false;
    // The player's own boosters are added after this call, so it does not touch them.
    levels.ConsumeItems();
    if (player.hasInstantCook) levels.AddItem(ItemType::Instant_Cook);
    if (player.hasAutoServe) levels.AddItem(ItemType::AutoServe);
    Scenes::Load(scene);
    game.Frames();
    // A Lesson present after one frame is the sign that the scene was built.
    return Find<Lesson>() != nullptr;
}

std::vector<LessonStep> StepsOf(const TutorialSceneData& scene) {
    std::vector<LessonStep> steps;
    for (const LessonScript& script : scene.scripts)
        steps.insert(steps.end(), script.steps.begin(), script.steps.end());
    return steps;
}

// Returns as soon as the control shows, or false after the longest wait.
bool WaitForStep(Driver& game) { return game.Until(TutorialOverlay::kControlName, kLongestWait); }

// Taps only once the step is there, so a step that never comes costs one full wait and gives
// false.
bool TapStep(Driver& game) { return WaitForStep(game) && game.Tap(TutorialOverlay::kControlName); }

}  // namespace zestora
