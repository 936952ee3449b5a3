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

void GameTest::ExpectError(const std::string& part) {
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr(part)));
}

}  // namespace zestora
