// A new player's way through the first restaurant, by taps alone.
#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/UIController.h"
#include "menu/energy/EnergyController.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/OpenWalkthrough.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

constexpr Campaign::Place kEndOfCafe{1, 20};
// When the first long delivery is ordered depends on the gold earned, so this one has no fixed place.
const std::string kFreeFinish = "DeliveredTimeTutorialPanel";
// clang-format off
const std::vector<std::string> kLessonsInOrder{
    "Restaurant1_1", "PointAtRestaurant1", "PlayBtnTutorial",
    "ToolPanelTutorial", "BreadMachineUpgradeTutorial", "PlateUpgradeTutorial",
    "BuyBooster110000", "FreeBooster110000", "EquipBooster110000",
    "MysteryBoxTutorialPanel",
    "BuyBooster100000", "FreeBooster100000", "EquipBooster100000",
    "PiggyBankTutorial", "Restaurant1_2",
    "PointAtIceCreamTruck", "IceCreamClaimTutorial", "Restaurant1_3",
    "BuyBooster120000", "FreeBooster120000", "EquipBooster120000", "Level6_2TutorialPanel",
    "Restaurant1_4", "PointAtQuests"};
// clang-format on

void ExpectFreeHands() {
    // A tutorial that has not let go shows as a clock that is not at normal speed or a back key
    // still blocked.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(UIController::Instance().CanBack);
}

// No level is played that a hand does not ask for, because a level gives the back key back by itself.
void ExpectWayToNextLevel(Driver& game) {
    // The campaign ends one level short of the focus key level, which leaves that level unplayed
    // and its play button to be checked.
    const int lastKey = DataController::Instance().GetFocusKeyLevel(1) - 1;
    EXPECT_EQ(Campaign(game, {.until = {{1, lastKey}}}).Play(), std::nullopt);
    EXPECT_TRUE(game.CanTap("Play"));
    ExpectFreeHands();
}

// The parameter says whether the game restarts between levels. The same lessons in the same order
// are expected either way.
class FirstHourTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstHourTest, TeachesEverythingOnceAndInOrder) {
    Campaign campaign(game, {.until = kEndOfCafe, .restartsBetweenLevels = GetParam()});
    ASSERT_EQ(campaign.Play(), std::nullopt);
    std::vector<std::string> taught = campaign.Notes().taught;
    // Erasing also counts: exactly one removal means that this lesson was given, and given once.
    // What is left has to match the list in full, so a repeated or missing lesson fails too.
    EXPECT_EQ(std::erase(taught, kFreeFinish), 1u);
    EXPECT_THAT(taught, testing::ElementsAreArray(kLessonsInOrder));
    EXPECT_EQ(DataController::Instance().GetTotalKeyGranted(), kEndOfCafe.level);
    EXPECT_TRUE(DataController::Instance().HasRestaurantRewarded(1));
    ExpectFreeHands();
}

INSTANTIATE_TEST_SUITE_P(, FirstHourTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "RestartingBetweenLevels" : "InOneSitting"; });

// With nothing to spend, the campaign has to replay levels for gold and wait for energy before it
// can reach the same end. Its notes prove that it did both.
TEST_F(GameTest, APlayerWithNoGoldEnergyOrUpgradesWorksBackIntoTheGame) {
    OpenMenuAfter(game, 17, 0);
    DataController::Instance().SetEnergy(0);
    Campaign campaign(game, {.until = kEndOfCafe});
    ASSERT_EQ(campaign.Play(), std::nullopt);
    EXPECT_GT(campaign.Notes().playedForGold, 0);
    EXPECT_GE(campaign.Notes().secondsWaited, EnergyController::ENERGY_REPLENISH_TIME);
    EXPECT_TRUE(DataController::Instance().HasRestaurantRewarded(1));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Mishap {
    const char* name;
    void (*happen)(Driver& game);
};

void TapEverywhere(Driver& game) {
    // Six columns from 100 to 1820 by four rows from 60 to 1020 make 24 taps.
    for (float x = 100; x < 1920; x += 344) {
        for (float y = 60; y < 1080; y += 320) game.TapAt({x, y});
    }
}

void PauseForAMinute(Driver& game) {
    game.Pause();
    game.Skip(60);
    game.Resume();
}

void KillAndLaunch(Driver& game) {
    // Saved first, because the kill may not leave time to. After the launch the data has to be
    // loaded before this returns, since the check that follows reads it at once.
    DataController::Instance().SaveData(false);  // what was staged
    game.Kill();
    game.Launch();
    game.TapWhenReady("Play");
    game.WaitFor([] { return DataController::Instance().IsLoaded(); });
}

constexpr Mishap kMishaps[] = {{"StrayTaps", TapEverywhere},
                               {"BackKey", [](Driver& game) { game.Back(); }},
                               {"Pause", PauseForAMinute},
                               {"Restart", KillAndLaunch}};

class NoDeadEndTest : public testing::TestWithParam<Mishap> {};

// Each step gets a driver of its own, so one mishap cannot affect the next. A walkthrough of 3
// steps is opened 3 times: the mishap strikes with 0, 1 and then 2 steps done, once the next one
// is showing. Errors are checked by hand here, as this suite does not stand on GameTest.
TEST_P(NoDeadEndTest, AtAnyStepOfAnyWalkthrough) {
    for (const StagedWalkthrough& walkthrough : StagedWalkthroughs()) {
        for (int before = 0; before < walkthrough.steps; ++before) {
            SCOPED_TRACE(testing::Message() << walkthrough.name << ", step " << before + 1);
            Driver game;
            walkthrough.open(game);
            for (int step = 0; step < before; ++step) TapStep(game);
            ASSERT_TRUE(WaitForStep(game));
            GetParam().happen(game);
            ExpectWayToNextLevel(game);
            EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, NoDeadEndTest, testing::ValuesIn(kMishaps), [](const auto& run) { return run.param.name; });

}  // namespace
}  // namespace zestora
