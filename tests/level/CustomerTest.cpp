// Patience, serving, hearts and combos.
#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "level/LevelScene.h"
#include "level/customers/SeatController.h"
#include "level/food/FoodFactory.h"
#include "liveops/achievements/AchivementController.h"
#include "tests/level/LevelTest.h"

namespace zestora {
namespace {

class CustomerTest : public LevelTest {
protected:
    // Without the wait for the coffee machine.
    void HandOverCoffee() {
        // Hands a fresh coffee straight to ServeFood, which picks the customer. The food lies on
        // no machine or plate, so it is disposed of here afterwards.
        Food& coffee = *FoodFactory::Instance().SpawnFoodById(StagedLevel::kCoffee, Scenes::ActiveRoot());
        CustomerFactory::Instance().ServeFood(coffee);
        coffee.DisposeFood();
    }
};

TEST_F(CustomerTest, ADishGoesToTheLeastPatientAndBuysAFifthMorePatience) {
    // Three customers with two coffees each, arriving eight seconds apart, so the first has
    // clearly less patience left than the second.
    Play({.limit = 3, .wave = "11_11_11", .interval = 8, .patience = 20});
    const CustomerController& first = AwaitCustomers(1);
    const CustomerController& second = AwaitCustomers(2);
    const float before = first.remainTime;
    HandOverCoffee();
    game.Wait(0.5);
    EXPECT_EQ(first.foodOrders.size(), 1u);
    EXPECT_EQ(second.foodOrders.size(), 2u);
    // A fifth of 20 seconds is 4, less the half second that has passed since the dish.
    EXPECT_NEAR(first.remainTime, before + 4 - 0.5f, 0.1f);
}

TEST_F(CustomerTest, AnOrderFillsItsSlotAndGrowsAsTheBoardEmpties) {
    Play({.limit = 1, .wave = "111", .patience = 20});
    const CustomerController& customer = AwaitCustomers();
    for (const std::size_t orders : {3u, 2u, 1u}) {
        game.Wait(1);
        // The place of an order depends on how many are left, so the remaining count is passed
        // along with the index.
        Node& fitted = *customer.Seat().GetProductPos(0, orders).FindChild("Fitted");
        const Vec2 drawn = Pictures::SolidBounds(*Pictures::Get("cafe/coffee_1")).Size() * fitted.scale;
        const Vec2 share = drawn / SeatController::SlotSize(orders);
        // The larger of the two shares being 1 means that the picture touches its slot in one
        // direction and does not exceed it in the other.
        EXPECT_NEAR(std::max(share.x, share.y), 1, 0.01f) << orders;
        // Removes one order, which gives the next pass its smaller count.
        HandOverCoffee();
    }
}

TEST_F(CustomerTest, AHeartNeedsMoreThanHalfThePatienceAtTheLastDish) {
    Play({.limit = 3, .interval = 15});
    // The first customer is served with 6 seconds left and gives a heart, the second with 4.5 and
    // gives none. The total is therefore 1 after both passes.
    for (const float patienceLeft : {6.f, 4.5f}) {
        const CustomerController& customer = AwaitCustomers();
        game.WaitFor([&] { return customer.remainTime <= patienceLeft; });
        HandOverCoffee();
        game.Wait(1);
        EXPECT_EQ(Score().totalHeart, 1);
    }
}

TEST_F(CustomerTest, NobodyWalksOutOfAnEarlyLevelUntilItHasBeenWon) {
    // The number of wins is also the number of customers expected to leave: none before the first
    // win, and the only one after it.
    for (const int wins : {0, 1}) {
        Data().SetLevelState(1, 3, wins);
        Play({.id = 3, .limit = 1, .wave = "1"});
        game.Wait(25);
        EXPECT_EQ(Score().totalUnservedCustomer, wins);
    }
}

TEST_F(CustomerTest, QuickServesPayCombosAndAPauseEndsTheRun) {
    // Twelve orders for ten serves, with patience of 60 seconds, so neither the customers nor
    // their orders run out during the test.
    Play({.objective = ObjectiveKind::Coins, .target = 500, .limit = 4, .wave = "111_111_111_111", .patience = 60});
    AwaitCustomers(4);
    std::vector<int> comboGold;
    // The third, fourth and fifth dish of a run pay 5, 10 and 20, giving 5, 15 and 35. The pause
    // of 2.1 seconds makes the eighth dish the first of a new run, so the tenth is its third and
    // brings the total to 40.
    for (const double pause : {1., 1., 1., 1., 1., 1., 1., 2.1, 1., 1.}) {
        game.Wait(pause);
        HandOverCoffee();
        comboGold.push_back(Score().comboGold);
    }
    EXPECT_THAT(comboGold, testing::ElementsAre(0, 0, 5, 15, 35, 35, 35, 35, 35, 40));
    game.Wait(1);
    // The sum on show joins the combo gold with the price of ten coffees.
    EXPECT_TRUE(game.Shows(fmt::format("{}/500", 40 + 10 * Data().GetIngredientValue(StagedLevel::kCoffee))));

    AchivementController& achievements = AchivementController::Instance();
    EXPECT_EQ(achievements.GetCurrentAchivementValue(AchivementID::ServeCoffee), 10);
    // Two runs got as far as a third dish, one on each side of the long pause.
    EXPECT_EQ(achievements.GetCurrentAchivementValue(AchivementID::Combo3), 2);
    EXPECT_GT(Score().totalHeart, 0);
    EXPECT_EQ(achievements.GetCurrentAchivementValue(AchivementID::Hearts), Score().totalHeart);
}

TEST_F(CustomerTest, ATutorialsCustomersComeBeforeItsLevelStarts) {
    Scenes::Register("Lesson", [](Node& root) {
        LevelDescription description;
        description.isTut = true;
        description.foods = {{.foodId = StagedLevel::kCoffee, .ingredientIds = {StagedLevel::kCoffee}, .layers = {}}};
        description.customers = {
            {.name = "First", .seat = 1, .foodOrders = {StagedLevel::kCoffee}, .waitTimePercent = 0.6f},
            {.name = "Second", .seat = 2, .foodOrders = {StagedLevel::kCoffee}, .hidden = true},
        };
        BuildLevel(description, {root.AddChild(), root.AddChild()});
    });
    LevelDataController::Instance().currentLevel = StagedLevel{}.Data();
    Node& scene = *Scenes::Load("Lesson");
    game.Wait(0.9);
    ASSERT_EQ(WaitingCustomers().size(), 1u);
    // The share of 0.6 gives 18 seconds, so the full wait would be 30.
    EXPECT_NEAR(WaitingCustomers()[0]->remainTime, 18, 0.3f);

    scene.FindChild("Second")->SetActive(true);
    game.Wait(8);
    EXPECT_EQ(WaitingCustomers().size(), 2u);
    // Both customers are there and eight seconds have passed, yet the level has not begun: a
    // tutorial waits for ManualStartGameLoop.
    EXPECT_FALSE(Level().isPlaying);
    Level().ManualStartGameLoop();
    game.Wait(0.6);
    EXPECT_TRUE(Level().isPlaying);
}

}  // namespace
}  // namespace zestora
