/*
 * Writes a tiny configuration to disk and runs the real engine over it, frame by frame. The
 * constructor starts recording logged errors, packages restaurants, levels and items as JSON, and
 * then starts the engine and loads the save. A restart replaces the engine but goes back to the
 * same data folder, so a save outlives it. Errors that a test has not taken fail it in the
 * destructor.
 */
#include "tests/foundation/SmallGame.h"

#include "app/wiring/Wiring.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Files.h"

namespace zestora {

RestaurantData SmallGame::Restaurant(int id) {
    const int base = id * 1000;
    const std::vector<int> prices{0, 100 * id, 200 * id};
    const std::vector<int> exps{0, 10, 20, 0};
    // For id 2 the base is 2000, the key is 2 and the progress string is 2001_2-2100_2-2001_3. For
    // id 1 the key is 0.
    return {.id = id,
            .sceneName = "Kitchen" + std::to_string(id),
            .keyRequired = 2 * id - 2,
            .shopUpgradeProgress = fmt::format("{}_2-{}_2-{}_3", base + 1, base + 100, base + 1),
            .levelProgressLock = {2, 4},
            .ingredientDeliveredTime = {0, 5, 50, 0},
            .machineDeliveredTime = {0, 7, 70, 0},
            .ingredients = {{base + 1, "Toast", 1, 1, {3, 5, 8}, prices, exps},
                            {base + 2, "Jam", 1, 4, {4, 6, 9}, prices, exps}},
            .machines = {{base + 100, "Toaster", 1, 1, {1, 2, 4}, {10, 8, 6}, prices, exps},
                         {base + 105, "Plates", 1, 5, {2, 3, 4}, {0, 0, 0}, prices, exps}}};
}

LevelData SmallGame::Level(int chapter, int id) {
    return {.chapter = chapter,
            .id = id,
            .key = id == 3 ? 2 : 1,
            .objective = {10, 20, 30},
            .waves = {"1", "1_1", "1_1_1"},
            .foodSpawnPercents = {"", "", ""}};
}

SmallGame::SmallGame() {
    Log::SetErrorListener([this](const std::string& error) { errors.push_back(error); });

    const auto package = [this](const std::string& resource, const auto& record) {
        WriteFileAtomically(folder / "assets/config" / (resource + ".json"), ToJson(record));
    };
    // The ids have a gap at 3.
    for (const int id : {1, 2, 4}) {
        package(fmt::format("RestaurantsData/res_config_{}", id), Restaurant(id));
        package(fmt::format("LevelsData/level_{}", id),
                std::vector{Level(id, 1), Level(id, 2), Level(id, 3), Level(id, 4)});
    }
    package("item_config",
            ItemsData{{{ItemType::Anti_OverCook, "Anti", "1_1", 10}, {ItemType::Double_Coin, "Double", "2_4", 20}}});
    Restart();
}

SmallGame::~SmallGame() {
    // The engine goes while the listener is still set, so errors from its shutdown count too. The
    // listener holds this object, so it must be gone before the object is.
    engine.reset();
    Log::SetErrorListener({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

void SmallGame::Boot() {
    // The old engine is gone before its folder is let go, and the new folder is held before the
    // new engine starts.
    engine.reset();
    dataFolder.reset();
    AppOptions options;
    options.engine = {.assetDirs = {folder / "assets"}, .dataDir = dataDir, .virtualNow = now};
    dataFolder.emplace(options.engine.dataDir);
    engine = std::make_unique<Engine>(options.engine);
    WireFoundation(Scenes::Persistent().AddChild("Managers"), options);
    engine->Frame(0);
}

DataController& SmallGame::Restart() {
    Boot();
    Data().LoadLocalData();
    return Data();
}

void SmallGame::Run(double seconds) {
    constexpr double kFrame = 0.05;
    // Rounds up to whole frames: 0.12 seconds runs three of them, 0.15 in all.
    for (double time = 0; time < seconds; time += kFrame) engine->Frame(kFrame);
}

void SmallGame::Win(int chapter, std::vector<int> states) {
    int id = 0;
    for (const int state : states) Data().SetLevelState(chapter, ++id, state);
}

// The marker lets a test tell an absent file from one without bytes.
std::string SmallGame::Read(std::string_view name) { return Resources::ReadFile(DataPath(name)).value_or("<missing>"); }

void SmallGame::Write(std::string_view name, std::string_view bytes) { WriteFileAtomically(DataPath(name), bytes); }

}  // namespace zestora
