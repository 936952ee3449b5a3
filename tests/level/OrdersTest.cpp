// Waves, their percentages and the merge rule.
#include <map>

#include "level/food/FoodFactory.h"
#include "level/orders/Waves.h"
#include "tests/level/LevelTest.h"

namespace zestora {
namespace {

using OrdersTest = LevelTest;

// The place in the list is the dish type, counted from 1: three dishes of type 1, two of type 2,
// none of types 3 and 4.
const DishesByType kDishes{{{1100, 1105, 1115}, {2000, 2001}, {}, {}}};

TEST_F(OrdersTest, PercentagesFixHowOftenEachDishIsOrdered) {
    const std::map<std::string, std::map<int, int>> cases{
        {"1100_50-1105_20", {{1100, 5}, {1105, 2}, {1115, 3}, {2000, 1}, {2001, 1}}},
        {"1100_50-none-9999_40", {{1100, 5}, {1105, 2}, {1115, 3}, {2000, 1}, {2001, 1}}},
        {"1100_70-1105_0-1115_10-2000_100", {{1100, 7}, {1115, 3}, {2000, 2}}},
    };
    for (const auto& [percents, expected] : cases) {
        // Underscores part the orders and each digit asks for a dish of that type, which makes ten
        // dishes of type 1 and two of type 2. So 1100_50 gives five, 1105_20 two, and 1115 takes
        // the three left over. Entries that name no known dish are passed over, and a share of 0
        // keeps 1105 out.
        const OrderFactory factory("111_121_111_21_1", percents, kDishes);
        std::map<int, int> ordered;
        for (const auto& order : factory.orders) {
            for (const int dish : order) ++ordered[dish];
        }
        EXPECT_EQ(ordered, expected) << percents;
        // The second order is 121, so its middle dish has to be of type 2: the draw may mix
        // dishes, not types.
        EXPECT_GE(factory.orders.at(1).at(1), 2000);
    }
}

TEST_F(OrdersTest, FaultyTextsAreNamedAndStillDrawn) {
    // In order: a type without dishes, a type that does not exist, four dishes in one order, an
    // empty order, a dish named twice, a share that is no number, and 120 percent within type 1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1_3", ""},
        {"1_15", ""},
        {"1111", ""},
        {"1__1", ""},
        {"11", "1100_20-1100_30"},
        {"11", "1100_x"},
        {"11", "1100_60-1105_60"},
    };
    for (const auto& [wave, percents] : cases) {
        EXPECT_TRUE(OrderFactory::FindFault(wave, percents, kDishes)) << wave << " " << percents;
        EXPECT_THAT(OrderFactory(wave, percents, kDishes).orders, testing::Each(testing::SizeIs(testing::Le(3))));
    }
    // Shares are summed for each type apart, so 60 and 60 are fine when the dishes are of types 1
    // and 2.
    EXPECT_FALSE(OrderFactory::FindFault("12_211", "1100_60-2000_60", kDishes));
}

TEST_F(OrdersTest, ALevelWhoseWaveTheKitchenCannotServeGivesWayToThePackagedOne) {
    StagedLevel{.id = 1, .target = 999, .wave = "1_4"}.Open(game);
    ExpectError("Remote level_1_1 is refused: no dish of type 4");
    EXPECT_EQ(Level().Goals().target, LevelDataController::ReadPackagedLevel(1, 1)->Objective());
}

TEST_F(OrdersTest, ALevelWithSixWavesChangesOnceThePlayerHasMovedOn) {
    LevelData level = StagedLevel{.id = 2}.Data();
    // Wave n holds n orders, so the size of a draw tells which wave was taken.
    level.waves = {"1", "1_1", "1_1_1", "1_1_1_1", "1_1_1_1_1", "1_1_1_1_1_1"};
    WinLevelsUpTo(game, 4);
    EXPECT_EQ(DrawOrders(level, kDishes, false).size(), 2u);
    WinLevelsUpTo(game, 5);
    EXPECT_EQ(DrawOrders(level, kDishes, false).size(), 5u);
    EXPECT_EQ(DrawOrders(level, kDishes, true).size(), 4u);
    level.id = 13;
    // The same progress and flag gave the fourth wave for level 2, so it is the level's own id
    // that brings back the second.
    EXPECT_EQ(DrawOrders(level, kDishes, true).size(), 2u);
}

TEST_F(OrdersTest, IngredientsMergeOnlyIntoADishThatListsThem) {
    Play({});
    const FoodFactory& foods = FoodFactory::Instance();
    EXPECT_EQ(foods.GetMergeFoodId(std::vector{1100, 10, 5}), 1115);
    // The sum of the ids is not enough, as the ingredients themselves have to match the dish's
    // list.
    EXPECT_EQ(foods.GetMergeFoodId(std::vector{1100, 5, 5}), FoodFactory::kNoFood) << "adds up to buttered toast";
    EXPECT_EQ(foods.GetMergeFoodId(std::vector{1000, 5}), FoodFactory::kNoFood);
}

TEST_F(OrdersTest, OnlyAQuickSecondTapThrowsAnUnwantedDishAway) {
    Play({.limitKind = LimitKind::Seconds, .limit = 60});
    PlateToast();
    Tap("Plate1");
    game.Wait(0.6);
    // This tap comes 0.6 after the first, too late to throw the dish away, but it starts a new
    // pair. The next one follows after 0.3 and completes it.
    game.Tap("Plate1");
    EXPECT_TRUE(Score().throwFoods.empty());
    game.Wait(0.3);
    game.Tap("Plate1");
    EXPECT_THAT(Score().throwFoods, testing::ElementsAre(StagedLevel::kToast));
}

}  // namespace
}  // namespace zestora
