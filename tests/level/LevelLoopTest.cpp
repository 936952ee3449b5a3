// Objectives, limits, conditions and continues.
#include "engine/core/Time.h"
#include "level/hud/ConditionViolatePanelController.h"
#include "level/hud/RuleIcons.h"
#include "platform/Preferences.h"
#include "tests/level/LevelTest.h"

namespace zestora {
namespace {

using enum ObjectiveKind;
using enum LimitKind;

// Runs each test for six pairs: three objectives times two kinds of limit.
class ObjectiveTest : public LevelTest, public testing::WithParamInterface<std::tuple<ObjectiveKind, LimitKind>> {
protected:
    // Two customers get to order a coffee, and the objective needs both.
    StagedLevel TwoCoffees() {
        const auto [objective, limit] = GetParam();
        return {.objective = objective,
                .target = objective == Coins ? 2 * Data().GetIngredientValue(StagedLevel::kCoffee) : 2,
                .limitKind = limit,
                .limit = limit == Seconds ? 19 : 2,
                .interval = 7};
    }
};

INSTANTIATE_TEST_SUITE_P(All, ObjectiveTest,
                         testing::Combine(testing::Values(Coins, Hearts, Dishes), testing::Values(Seconds, Customers)));

TEST_P(ObjectiveTest, ReachingItWinsGoldAndTheEnergyBack) {
    const StagedLevel level = TwoCoffees();
    Data().SetEnergy(2);
    Play(level);
    ServeEverybody();
    ExpectWin();

    // A coin level pays what was earned, which is just the target here. The other two pay fixed
    // sums, 20 for hearts and 10 for dishes.
    const int gold = level.objective == Coins ? level.target : level.objective == Hearts ? 20 : 10;
    EXPECT_EQ(LevelDataController::Instance().collectedGold, gold);
    EXPECT_EQ(LevelDataController::Instance().lastestPassedLevel->id, level.id);
    EXPECT_EQ(Data().Energy(), 3);
}

TEST_P(ObjectiveTest, MissingItOffersMoreOfTheLimitAndThenLoses) {
    const StagedLevel level = TwoCoffees();
    Play(level);
    // One coffee of the two needed, so the result screen has to show half the target.
    ServeCoffee();
    AwaitOffer(level.limitKind == Seconds ? "time_out" : "out_of_cus");
    DeclineAndExpectLoss();
    EXPECT_TRUE(game.Shows(fmt::format("{}/{}", level.target / 2, level.target)));
    EXPECT_EQ(Preferences::Instance().GetInt("tracking_first_win_stage1_6_0"), 1);
}

// The constructor already starts the level. With a target of one dish, the first coffee meets the
// objective, and from then on only the condition decides the result.
class ConditionTest : public LevelTest, public testing::WithParamInterface<ConditionKind> {
protected:
    ConditionTest() {
        Play({.target = 1, .limitKind = Seconds, .limit = 45, .condition = GetParam(), .interval = 9, .patience = 25});
    }

    // NoUnserved needs no step of its own: after the single coffee nobody is served, so a later
    // customer runs out of patience while the offer is awaited.
    void ReachTheObjectiveButBreakTheCondition() {
        ServeCoffee();
        if (GetParam() == ConditionKind::NoBurn) BurnToast();
        if (GetParam() == ConditionKind::NoToss) TossToast();
        AwaitOffer("gp_item_second_chance");
        // Time is left on the clock, so the slip itself ended play and not closing time.
        EXPECT_GT(Level().RemainingLimit(), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(All, ConditionTest,
                         testing::Values(ConditionKind::NoBurn, ConditionKind::NoToss, ConditionKind::NoUnserved));

// Serving stops with 15 seconds to go. A customer who has just come has patience for 25, so is
// still waiting at closing time, and being sent home must not count as unserved.
TEST_P(ConditionTest, KeepingItWinsThoughCustomersAreSentHomeAtClosingTime) {
    while (Level().RemainingLimit() > 15) ServeCoffee();
    ExpectWin();
}

TEST_P(ConditionTest, BreakingItLoses) {
    ReachTheObjectiveButBreakTheCondition();
    DeclineAndExpectLoss();
    EXPECT_TRUE(game.Shows(RuleText(GetParam()).Str()));
}

TEST_P(ConditionTest, ASecondChanceUndoesTheSlip) {
    ReachTheObjectiveButBreakTheCondition();
    Tap("UseItem");
    game.Wait(0.5);
    if (GetParam() == ConditionKind::NoBurn) Tap("Toaster1");
    ServeEverybody();
    ExpectWin();
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), 2);
}

TEST_F(LevelTest, BurningAndTossingCostNothingWithoutTheirCondition) {
    Play({.target = 1, .limitKind = Seconds, .limit = 40, .condition = ConditionKind::None});
    ServeCoffee();
    TossToast();
    BurnToast();
    ExpectWin();
}

TEST_F(LevelTest, ADishThrownAwayAfterClosingTimeDoesNotUndoTheWin) {
    Play({.target = 1, .limitKind = Seconds, .limit = 20, .condition = ConditionKind::NoToss});
    ServeCoffee();
    // Leaves a finished dish on the plate, to be thrown away once the level has closed.
    PlateToast();
    // The flag is set at closing time, before the result appears. The two taps that throw the dish
    // away have to fall in that gap.
    ASSERT_TRUE(game.WaitFor([] { return Level().isEndGame; }, 30));
    ASSERT_TRUE(game.Tap("Plate1") && game.Tap("Plate1"));
    ExpectWin();
}

TEST_F(LevelTest, AWaveShorterThanTheCustomerLimitComesAgain) {
    // The wave has only two customers, so the third dish can be sold only if the wave starts over.
    Play({.target = 3, .limit = 3, .wave = "1_1"});
    ServeEverybody();
    ExpectWin();
}

TEST_F(LevelTest, AddedCustomersCanWinTheLevel) {
    Play({.target = 3, .limit = 1, .interval = 12});
    // The only customer is not served, so all three dishes needed must come from the customers
    // added by the item.
    AwaitOffer("out_of_cus");
    Tap("UseItem");
    EXPECT_EQ(Level().RemainingLimit(), 3);
    ServeEverybody();
    ExpectWin();
}

TEST_F(LevelTest, ALevelHasThreeContinuesOfWhichOneForAVideo) {
    // Enough for exactly one purchase; the balance must be 0 after the third continue.
    Data().SetRuby(40);
    Data().ClaimFree(ItemType::Add_Seconds);
    // Leaves exactly one in stock, whatever was there before: the second continue uses it up, and
    // the third has to be bought.
    Data().AddItem(ItemType::Add_Seconds, 1 - Data().GetItemQuantity(ItemType::Add_Seconds));
    Play({.limitKind = Seconds, .limit = 5});

    AwaitOffer("time_out");
    Tap("WatchVideo");
    ASSERT_TRUE(game.WaitFor([] { return !Level().IsWaiting(); }));
    // A video adds 10 seconds, while the item used next adds 30.
    EXPECT_EQ(Level().RemainingLimit(), 10);

    AwaitOffer("time_out");
    // The video can be chosen once in a level; later offers come without it.
    EXPECT_FALSE(game.CanTap("WatchVideo"));
    Tap("UseItem");
    EXPECT_EQ(Level().RemainingLimit(), 30);

    AwaitOffer("time_out");
    Tap("BuyItem");
    EXPECT_EQ(Data().Ruby(), 0);
    // After three continues no further offer comes, and the level goes on to its result.
    EXPECT_TRUE(game.Until("Replay", 45));
}

TEST_F(LevelTest, ASeatReservedByAnInterruptedWaveIsUsedAgain) {
    Play({.limit = 9, .wave = "1_1_1_1", .patience = 60});
    // Each call breaks off the wave before it. Seats that stayed reserved for those waves would be
    // lacking for the four customers awaited next.
    for (int i = 0; i < 4; ++i) CustomerFactory::Instance().SpawnAdditionWave(4);
    AwaitCustomers(4);
}

TEST_F(LevelTest, TheTestersButtonWinsWhateverTheCondition) {
    Play({.target = 50, .limit = 3, .condition = ConditionKind::NoToss});
    // Reports a toss directly, which breaks the condition. The target of 50 is far off as well, so
    // only the button can bring the win.
    Level().OnPlayerThrowFood(StagedLevel::kToast);
    Level().OnClickCompleteLevel();
    ExpectWin();
}

TEST_F(LevelTest, TheConditionNoticeFreezesTheLevelUntilItIsTapped) {
    Play({});
    ConditionViolatePanelController::Spawn({0, 0, 0}, "First");
    // Asked for while the first notice is still up, it must not appear over or instead of it.
    ConditionViolatePanelController::Spawn({0, 0, 0}, "Second");
    game.Wait(0.5);
    // The back key does not dismiss the notice: time stays stopped until the tap further down.
    game.Back();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game.Shows("First"));
    EXPECT_FALSE(game.Shows("Second"));

    Tap("TutorialTap");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("Objective");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Serve 2 dishes."));
    // A tap at a bare screen position, not on a named button, is enough to close the objective's
    // text.
    game.TapAt({900, 400});
    EXPECT_FALSE(game.Shows("Serve 2 dishes."));
}

}  // namespace
}  // namespace zestora
