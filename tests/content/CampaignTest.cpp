// The packaged campaign is whole, and agrees with the tables that the menu keeps about it.

#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "menu/levels/TutorialLevels.h"
#include "menu/zones/Zones.h"
#include "playtest/staging/Staging.h"
#include "stations/kitchen/KitchenFile.h"
#include "tests/support/GameTest.h"
#include "tutorials/lessons/TutorialSceneData.h"

namespace zestora {
namespace {

using PackagedCampaign = GameTest;

TEST_F(PackagedCampaign, HasThirteenRestaurantsThatOpenWithTheKeysBeforeThem) {
    Staging::LoadSave(game);
    int count = 0;
    int keys = 0;
    std::array<int, Zones::kCount> keysInZone{};
    for (const RestaurantData& restaurant : DataController::Instance().GetRestaurants()) {
        SCOPED_TRACE(restaurant.restaurantName);
        EXPECT_EQ(restaurant.id, ++count);
        // Compared before this restaurant's own levels are added, so it must open with keys from
        // earlier ones alone. The first has to ask for none, as the sum is still 0.
        EXPECT_LE(restaurant.keyRequired, keys);
        const auto kitchen = LoadKitchen(restaurant.sceneName);
        EXPECT_TRUE(kitchen && kitchen->restaurant == restaurant.id);
        keys += restaurant.LevelCount();
        keysInZone.at(Zones::Of(restaurant.id)) += restaurant.LevelCount();
    }
    // The zone sums 125, 140 and 205 add up to the 470 keys. A change in any level count has to be
    // carried into these numbers and into Zones::totalKeyInZone.
    EXPECT_EQ(count, 13);
    EXPECT_EQ(keys, 470);
    EXPECT_THAT(keysInZone, testing::ElementsAre(125, 140, 205));
    EXPECT_EQ(keysInZone, Zones::totalKeyInZone);
}

TEST_F(PackagedCampaign, HasASceneForEveryTutorialLevelAndNoOther) {
    // This scene is added by hand because no row is expected to name it; with 28 rows that makes
    // 29. The unordered match below fails on a missing, surplus or repeated name.
    std::vector<std::string> wanted{"Restaurant1_1"};
    for (const TutorialLevel& row : TutorialLevels()) {
        EXPECT_TRUE(LevelDataController::Instance().GetLevelData(row.chapter, row.level)) << row.scene;
        wanted.push_back(row.scene);
    }
    EXPECT_THAT(wanted, testing::SizeIs(29));
    EXPECT_THAT(TutorialSceneNames(), testing::UnorderedElementsAreArray(wanted));
}

}  // namespace
}  // namespace zestora
