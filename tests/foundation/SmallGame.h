// A fixture with only the platform services and the save's managers, on a configuration small enough to reason about:
// restaurants 1, 2 and 4, of four levels each. Restaurant n has machines n100 and n105, and ingredients n001 and n002.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/DataFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelData.h"
#include "foundation/data/DataController.h"
#include "playtest/TempDir.h"
#include "tests/support/Managers.h"

namespace zestora {

class SmallGame : public testing::Test {
protected:
    SmallGame();
    ~SmallGame() override;

    // Starts the managers anew, as after a killed process, without loading the save.
    void Boot();
    // The same, and loads the save.
    DataController& Restart();
    void Run(double seconds);

    // Errors logged since the last call. The test fails on any that it does not take.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    static RestaurantData Restaurant(int id);
    static LevelData Level(int chapter, int id);
    static void Win(int chapter, std::vector<int> states);
    static std::string Read(std::string_view name);
    static void Write(std::string_view name, std::string_view bytes);

    template <class T>
    static T& AddManager() {
        return Scenes::Persistent().Make<T>("TestManager");
    }

    DateTime now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(10);  // at Boot()
    TempDir temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::path dataDir = folder / "data";  // as the player named it, at Boot()
    std::optional<DataFolder> dataFolder;             // made and held at Boot(), as the game does
    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> errors;
};

}  // namespace zestora
