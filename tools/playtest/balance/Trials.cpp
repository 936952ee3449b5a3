/*
 * Plays one column of a level repeatedly in a single game. The constructor loads a save and sets
 * the progress that leads to the column; each Play then replaces the kitchen, the tier and the
 * level before it loads the scene. Runs share that save, so whatever one run changes has to be set
 * again for the next. The restaurant is kept by reference and must outlive the Trials.
 */
#include "playtest/balance/Trials.h"

#include <fmt/core.h>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/ports/EventStore.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

DriverOptions OptionsFor(DriverOptions options, int chapter, int levelId, int column) {
    options.dataDir.clear();
    options.offline = true;
    // Gives each column a seed of its own while chapter and level stay below 100. With seed 1 and
    // three columns, 2-7/1 gets 30621 and 2-7/2 gets 30622.
    options.seed = ((options.seed * 100 + chapter) * 100 + levelId) * LevelData::kColumns + column;
    return options;
}

}  // namespace

std::string ColumnName(int chapter, int levelId, int column) {
    return fmt::format("{}-{}/{}", chapter, levelId, column + 1);
}

PlayerTier TierOfRun(int run) {
    using enum PlayerTier;
    constexpr PlayerTier kTurns[] = {Strong, Normal, Strong, Weak, Strong};
    // Ten runs are six strong, two normal and two weak. The weak tier first comes up in the fourth
    // run.
    return kTurns[run % std::size(kTurns)];
}

bool CallsForUpgrades(const RestaurantData& restaurant, int levelId) {
    // Whole numbers avoid rounding: of 40 levels, 27 is the first to qualify, as 81 > 80, while 26
    // gives 78.
    return !IsEventChapter(restaurant.id) && 3 * levelId > 2 * restaurant.LevelCount();
}

Trials::Trials(const DriverOptions& common, const RestaurantData& restaurantData, int levelId, int column)
    : restaurant(restaurantData), game(OptionsFor(common, restaurantData.id, levelId, column)) {
    Staging::LoadSave(game);
    DataController& data = DataController::Instance();
    const bool isEvent = IsEventChapter(restaurant.id);
    if (auto* events = isEvent ? Find<EventStore>() : nullptr) events->LoadData();
    // The player's tier follows them into an event from the restaurant they were in.
    data.currentChapter = data.GetRestaurants().back().id;
    RestaurantStore& store = RestaurantStore::For(isEvent);
    store.currentChapter = restaurant.id;
    // State 0 plays the first column, so state 1 marks the earlier levels as won once.
    for (int id = 1; id < levelId; ++id) store.GetGameData().SetLevelState(restaurant.id, id, 1);
    // An event level has no record in the main save until it is asked for, yet that is where its column comes from.
    if (data.GetLevelState(restaurant.id, levelId) != column) data.SetLevelState(restaurant.id, levelId, column);
}

void Trials::Equip(const Upgrades& upgrades) const {
    if (IsEventChapter(restaurant.id)) return;
    GameData& save = DataController::Instance().GetGameData();
    // Back to the levels of the table first, or the upgrades of the previous run would remain when
    // this one has fewer.
    for (const MachineData& machine : restaurant.machines) save.SetMachineState(machine.id, machine.level, 0, false);
    for (const IngredientData& each : restaurant.ingredients) save.SetIngredientState(each.id, each.level, 0, false);
    // Applied in order, so the last step for an id decides its level.
    for (const Upgrade& step : upgrades) {
        (save.*(step.isMachine ? &GameData::SetMachineState : &GameData::SetIngredientState))(step.id, step.level, 0,
                                                                                              false);
    }
}

LevelOutcome Trials::Play(const LevelData& level, const Upgrades& upgrades, PlayerTier tier, const Pace& pace) {
    // The old scene goes before the save and the level change under it, and the new one is loaded
    // only after they are set.
    Scenes::Unload(std::string(Scenes::ActiveName()));
    game.Frames();
    Equip(upgrades);
    DataController::Instance().GetGameData().playerTier = tier;
    LevelDataController::Instance().currentLevel = level;
    Time::SetScale(1);
    Scenes::Load(restaurant.sceneName);
    const LevelOutcome outcome = PlayUntilDecided(game, pace);
    // An error discards the outcome, even if the level was decided, and only the first message is
    // passed on.
    if (const auto errors = game.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    return outcome;
}

}  // namespace zestora
