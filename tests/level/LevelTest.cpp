/*
 * Plays a staged level by taps and waits, so that a scenario can ask for a served dish or a panel
 * instead of counting frames. Play opens the level, the kitchen helpers act on it, and ExpectWin,
 * or AwaitOffer with DeclineAndExpectLoss, sees it to its end. Progress is read from the shared
 * GameController and CustomerFactory, so a level must be open before the other helpers are called.
 */
#include "tests/level/LevelTest.h"

#include <algorithm>

#include "level/hud/GoalsTarget.h"

#include "level/panels/WinPanelController.h"

namespace zestora {
namespace {

constexpr double kPatientWait = 120;

bool IsWanted(int foodId) { return CustomerFactory::Instance().CheckFood(foodId); }

}  // namespace

// Filters a copy, so the factory's own list keeps the customers who are still walking in or out.
std::vector<CustomerController*> LevelTest::WaitingCustomers() {
    std::vector<CustomerController*> customers = CustomerFactory::Instance().activeCustomers;
    std::erase_if(customers, [](const CustomerController* customer) { return !customer->isWaiting; });
    return customers;
}

void LevelTest::Play(const StagedLevel& level) {
    level.Open(game);
    ASSERT_TRUE(game.WaitFor([] { return Level().isPlaying && Find<GoalsTarget>() == nullptr; }));
}

CustomerController& LevelTest::AwaitCustomers(int count) {
    if (!game.WaitFor([count] { return std::ssize(WaitingCustomers()) >= count; }, kPatientWait)) {
        // Throws because googletest's ASSERT macros need a function that returns void, and this
        // one has to return a reference.
        throw std::runtime_error("too few customers came");
    }
    // The most patient customer is the least likely to leave during a test. A count below 1 could
    // reach this line with an empty list, which std::ranges::max does not allow.
    return *std::ranges::max(WaitingCustomers(), {}, &CustomerController::remainTime);
}

void LevelTest::ServeCoffee() {
    const std::size_t served = Score().servedFoods.size();
    ASSERT_TRUE(game.WaitFor([] { return IsWanted(StagedLevel::kCoffee); }, kPatientWait));
    // A tap may find no coffee ready, so it is repeated until the score grows, at most 100 times.
    for (int tries = 0; tries < 100 && Score().servedFoods.size() == served; ++tries) {
        game.Tap("CoffeeMachine");
        game.Wait(0.1);
    }
    ASSERT_EQ(Score().servedFoods.size(), served + 1);
}

void LevelTest::PlateToast() {
    Tap("BreadBox");
    game.Wait(Data().GetMachineWorkTime(StagedLevel::kToast) + 0.5);
    Tap("Toaster1");
    game.Wait(0.6);
}

void LevelTest::ServeToast() {
    // The toast is plated before anybody has to want it, so it can be handed over the moment the
    // order comes.
    PlateToast();
    ASSERT_TRUE(game.WaitFor([] { return IsWanted(StagedLevel::kToast); }, kPatientWait));
    Tap("Plate1");
}

void LevelTest::BurnToast() {
    Tap("BreadBox");
    ASSERT_TRUE(game.WaitFor([] { return !Score().burnedFoods.empty(); }, 30));
}

void LevelTest::TossToast() {
    PlateToast();
    // Two taps without a wait between them throw the dish away. This needs a moment when nobody
    // wants toast, or the first tap would serve it.
    game.Tap("Plate1");
    game.Tap("Plate1");
    ASSERT_FALSE(Score().throwFoods.empty());
}

void LevelTest::ServeEverybody() {
    // Gives up quietly after 600 steps of 0.2, so the caller has to check how the level stands.
    for (int steps = 0; steps < 600 && !Level().isEndGame && !Level().IsWaiting(); ++steps) {
        if (Level().isPlaying && IsWanted(StagedLevel::kCoffee)) game.Tap("CoffeeMachine");
        game.Wait(0.2);
    }
}

void LevelTest::AwaitOffer(const std::string& title) {
    ASSERT_TRUE(game.WaitFor([] { return Level().IsWaiting(); }, kPatientWait));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows(Language::Get(title))) << title;
}

void LevelTest::ExpectWin() {
    ASSERT_TRUE(game.WaitFor([] { return Find<WinPanelController>() != nullptr; }, kPatientWait));
    ASSERT_TRUE(game.Until("Continue"));
}

void LevelTest::DeclineAndExpectLoss() {
    Tap("Close");
    ASSERT_TRUE(game.Until("Replay", 20));
    EXPECT_FALSE(LevelDataController::Instance().lastestPassedLevel);
}

}  // namespace zestora
