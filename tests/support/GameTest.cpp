/*
 * Helps scenario tests tap their way through the game and read files back by path. Taps go through
 * the driver, which waits for the control, and logged errors leave it through ExpectError or at
 * the end of the test.
 */
#include "tests/support/GameTest.h"

#include "app/App.h"
#include "engine/core/Resources.h"

namespace zestora {

std::filesystem::path Fixture(const std::string& name) {
    return App::DefaultOptions().engine.bakedDir.parent_path() / "fixtures" / name;
}

std::map<std::filesystem::path, std::string> FilesIn(
    const std::filesystem::path& folder, const std::function<bool(const std::filesystem::directory_entry&)>& keep) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (keep(entry)) files[entry.path()] = Resources::ReadFile(entry.path()).value_or("");
    }
    return files;
}

// Quits first, so that errors logged while quitting count too.
GameTest::~GameTest() {
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

void GameTest::Tap(const std::string& control) {
    constexpr double kLongestShow = 20;
    // ASSERT_TRUE returns from this function alone, so a list of taps goes on after a failed one.
    ASSERT_TRUE(game.TapWhenReady(control, kLongestShow)) << control << " is not to be reached";
}

void GameTest::Tap(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) Tap(control);
}

void GameTest::Press(const std::string& control, double thenWait) {
    Tap(control);
    game.Wait(thenWait);
}

void GameTest::ExpectError(const std::string& part) {
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr(part)));
}

}  // namespace zestora
