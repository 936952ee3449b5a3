#include "tests/support/GameTest.h"

#include "app/App.h"

namespace zestora {

std::filesystem::path Fixture(const std::string& name) {
    return App::DefaultOptions().engine.bakedDir.parent_path() / "fixtures" / name;
}

GameTest::~GameTest() {
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

void GameTest::Tap(const std::string& control) {
    constexpr double kLongestShow = 20;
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
