/*
 * Puts the packaged tutorial scenes and kitchens through fault finders, whose lists must come back
 * empty, and checks that each scene belongs to the restaurant of the level that loads it.
 */
#include <algorithm>

#include "menu/levels/TutorialLevels.h"
#include "playtest/bot/PlayTutorial.h"
#include "stations/kitchen/KitchenFile.h"
#include "tests/support/GameTest.h"
#include "tutorials/lessons/TutorialSceneData.h"

namespace zestora {
namespace {

using PackagedTutorials = GameTest;

TEST_F(PackagedTutorials, EachServesItsDishesAndHandsTheLevelBack) {
    // Makes sure the list of scenes is not empty, or the loop would pass without running.
    ASSERT_THAT(TutorialSceneNames(), testing::Contains("Restaurant1_1"));
    for (const std::string& scene : TutorialSceneNames()) {
        EXPECT_THAT(FindTutorialFaults(game, scene), testing::IsEmpty());
    }
}

TEST_F(PackagedTutorials, EveryDishHintLightsWhereTheDishComesFrom) {
    for (const std::string& kitchen : KitchenNames()) {
        EXPECT_THAT(FindDishHintFaults(game, kitchen), testing::IsEmpty());
        // Restarts so that the next kitchen does not inherit this one's state.
        game.Restart();
    }
}

TEST_F(PackagedTutorials, EachIsLoadedByALevelOfItsOwnRestaurant) {
    for (const std::string& scene : TutorialSceneNames()) {
        // The opening scene has no row in the level table, so the search below would fail for it.
        if (scene == "Restaurant1_1") continue;
        const auto row = std::ranges::find(TutorialLevels(), scene, &TutorialLevel::scene);
        ASSERT_NE(row, TutorialLevels().end()) << "no level loads " << scene;
        const auto file = LoadTutorialScene(scene);
        ASSERT_TRUE(file);
        EXPECT_EQ(LoadKitchen(file->kitchen)->restaurant, row->chapter) << scene;
    }
}

}  // namespace
}  // namespace zestora
