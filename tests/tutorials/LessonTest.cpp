/*
 * Plays the in-level lessons in the simulated game and checks that they can be finished, keep
 * their timing, withstand interference and leave the level usable. Tests open a tutorial scene
 * directly, or enter from the title as a new player would; TapSteps then carries the lesson
 * forward, while WaitForStep halts at a step before its tap so that the state can be inspected.
 * Results are read from shared singletons and the analytics log, so each check has to stand at the
 * right point between taps. One test plays nothing and only hands texts to the scene parser.
 */
#include "tutorials/lessons/Lesson.h"

#include <set>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "level/customers/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "platform/Analytics.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PlayTutorial.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/Staging.h"
#include "stations/kitchen/KitchenError.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LessonTest : public GameTest {
protected:
    using GameTest::GameTest;

    // A step that fails ends this loop but not the calling test, because a fatal assertion returns
    // only from the function it stands in.
    void TapSteps(int count) {
        for (int step = 0; step < count; ++step) ASSERT_TRUE(TapStep(game)) << "step " << step + 1;
    }
    // For a new player Play leads straight into the first lesson's scene, without passing through
    // the main menu.
    void StartFromTitle() {
        ASSERT_TRUE(game.TapWhenReady("Play"));
        ASSERT_TRUE(game.Until("Restaurant1_1"));
    }
    static GameController& Level() { return GameController::Instance(); }
};

// Small kitchens with the stations that Breakfast Cafe lacks, and a scene for each controller that needs them.
class OtherLessonTest : public LessonTest {
protected:
    OtherLessonTest() : LessonTest({.extraAssets = {Fixture("lessons")}}) {}
};

TEST_F(OtherLessonTest, EveryControllerServesItsDishes) {
    std::set<std::string_view> played;
    for (const std::string& scene : TutorialSceneNames()) {
        const TutorialSceneData file = LoadTutorialScene(scene).value();
        // A kitchen such as "Restaurant2" is passed over; "Restaurant1" and kitchens whose names
        // do not begin with "Restaurant" are played.
        if (file.kitchen.starts_with("Restaurant") && file.kitchen != "Restaurant1") continue;
        EXPECT_THAT(FindTutorialFaults(game, scene), testing::IsEmpty());
        for (const LessonScript& script : file.scripts) played.insert(script.controller);
    }
    // The set counts a controller once however many scenes use it, so a controller that no scene
    // plays leaves it smaller than the full list.
    EXPECT_EQ(played.size(), AllLessonScripts().size());
}

TEST_F(OtherLessonTest, WaitsFollowTheMachineAndInstantCook) {
    struct Case {
        const char* scene;
        bool hasInstantCook;
        int stepsBefore;
        int machine;  // whose work time is part of the wait
        double seconds;
    };
    // In the first row, two taps are followed by a wait of machine 1100's work time plus 0.1
    // seconds. With instant cook the same scene names no machine, so just 0.2 seconds may pass
    // before the next step.
    const Case cases[] = {
        {"Machine", false, 2, 1100, 0.1},   {"Machine", true, 2, 0, 0.2},   {"MachineWithoutTopping", false, 3, 0, 0.1},
        {"Burger", true, 2, 1100, 0.1},     {"Kebab", true, 3, 1100, 0.1},  {"Kebab", false, 7, 1000, 0.3},
        {"Yakitori", false, 2, 1000, 0.25}, {"Asparagus", true, 5, 0, 0.2}, {"Restaurant1_1", true, 3, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(OpenTutorial(game, c.scene, {.hasInstantCook = c.hasInstantCook}));
        TapSteps(c.stepsBefore);
        const double start = Time::Now();
        ASSERT_TRUE(WaitForStep(game));
        const double workTime = c.machine ? DataController::Instance().GetMachineWorkTime(c.machine) : 0;
        // The margin stays below 0.05, the gap between the closest different waits in the table,
        // 0.2 and 0.25.
        EXPECT_NEAR(Time::Now() - start, workTime + c.seconds, 0.04);
    }
}

TEST_F(LessonTest, AFaultyFileNamesItsKeyAndTheReason) {
    const std::string guest = R"({"seat": 1, "orders": [["Toast"]]})";
    const std::string pieces = R"("holder": "BreadBox", "machine": "Toaster", "plate": "Plate")";
    // Builds a scene text from the three parts that vary and returns the parser's complaint, or an
    // empty string when the text is accepted. Doubled braces are fmt's way of writing single ones.
    // The first check below shows that the basic parts are accepted, so each later complaint comes
    // from the one part that was changed.
    const auto faultOf = [](const std::string& controller, const std::string& customers, const std::string& roles) {
        try {
            ParseTutorialScene(
                fmt::format(R"({{"kitchen": "Restaurant1", "controller": "{}", "customers": [{}], "pieces": {{{}}}}})",
                            controller, customers, roles),
                "scene.json");
        } catch (const KitchenError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    const std::string machine = "MachineTutorialController";
    EXPECT_EQ(faultOf(machine, guest, pieces), "");
    EXPECT_EQ(faultOf("Soup", guest, pieces), "scene.json: controller: there is no such controller");
    EXPECT_THAT(faultOf("FirstPlayTutorial", guest, pieces), HasSubstr("topping"));
    // An unknown key has to be reported by name, not ignored, or a misspelt role would go
    // unnoticed.
    EXPECT_THAT(faultOf(machine, guest, pieces + R"(, "toping": "JamJar")"), HasSubstr("toping"));
    EXPECT_THAT(faultOf("OrangeMachineTutorial", guest, pieces), HasSubstr("a station that a tap starts"));
    EXPECT_THAT(faultOf(machine, guest + "," + guest, pieces), HasSubstr("the seat is taken"));
    EXPECT_THAT(faultOf(machine, R"({"seat": 5, "orders": [["Toast"]]})", pieces), HasSubstr("seat must be 1 to 4"));
    EXPECT_THAT(faultOf(machine, R"({"seat": 1, "orders": [["Jam"]]})", pieces), HasSubstr("no dish"));
}

TEST_F(LessonTest, ANewPlayerIsTaughtAtEveryStartUntilTheFirstLevelIsWon) {
    StartFromTitle();
    TapSteps(3);
    // The restart comes after three taps, so the lesson is left unfinished and has to begin again
    // from its welcome.
    game.Restart();
    StartFromTitle();
    ASSERT_TRUE(WaitForStep(game));
    EXPECT_TRUE(game.Shows("Welcome"));
    TapSteps(6);
    EXPECT_EQ(Level().Score().servedFoods, std::vector{1105});

    // The log spans the restart: the lesson began twice, but its first food is recorded once.
    const auto log = ReadAnalyticsLog();
    EXPECT_THAT(log, Contains("tutorial_begin").Times(2));
    EXPECT_THAT(log, Contains("Store value=0").Times(1));
    EXPECT_THAT(log, Contains("tut_level_1 first_food=1").Times(1));
    EXPECT_THAT(log, testing::Not(Contains(HasSubstr("tut_food_first_time"))));

    // The bot takes over the level where the lesson left it. Once that level is won, a restart and
    // Play must lead to the menu instead of the lesson.
    ASSERT_TRUE(Autoplay(game, {}).isWon);
    ASSERT_TRUE(game.TapWhenReady("Continue"));
    ASSERT_TRUE(game.Until(kMainMenuScene));
    game.Wait(5);
    game.Restart();
    ASSERT_TRUE(game.TapWhenReady("Play"));
    EXPECT_TRUE(game.Until(kMainMenuScene));
}

TEST_F(LessonTest, StrayTapsTheBackKeyAndPausesCannotDerailIt) {
    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_1"));
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        // Between steps the level's clock runs, but the kitchen must not yet answer to the player.
        for (const char* piece : {"BreadBox", "Toaster1", "JamJar", "Plate1"}) EXPECT_FALSE(game.CanTap(piece));
        game.Back();
        game.Pause();
        game.Resume();
        game.Wait(10);
        // The back key has paused the level, so even after ten seconds the next step may not have
        // come up. Continue lets it come.
        EXPECT_FALSE(game.CanTap("TutorialTap"));
        ASSERT_TRUE(game.TapWhenReady("Continue"));

        ASSERT_TRUE(WaitForStep(game));
        const double stoppedAt = Time::Now();
        game.Back();
        game.Pause();
        game.Resume();
        if (step >= 2) game.TapAt({960, 20});
        game.Wait(40);
        // The clock stands still while a step waits for its tap, so the two times can be compared
        // exactly. Back, pause and resume must neither start it again nor open a panel.
        EXPECT_EQ(Time::Now(), stoppedAt);
        EXPECT_FALSE(Find<Panel>() && Find<Panel>()->IsOpen());
        ASSERT_TRUE(game.Tap("TutorialTap"));
    }
    game.Wait(1);
    EXPECT_EQ(Level().Score().servedFoods, std::vector{1105});
    EXPECT_TRUE(game.CanTap("BreadBox"));
    // With the sixth step done, the back key must pause the level again as usual.
    game.Back();
    EXPECT_TRUE(game.Until("Continue", 1));
}

TEST_F(LessonTest, LeavingInTheMiddleGivesTheBackKeyBack) {
    StartFromTitle();
    TapSteps(3);
    for (const char* control : {"Pause", "Exit", "Quit"}) ASSERT_TRUE(game.TapWhenReady(control)) << control;
    ASSERT_TRUE(game.Until(kMainMenuScene));
    EXPECT_TRUE(UIController::Instance().CanBack);
    // A step stops the clock, so leaving during the lesson must also restore the normal time
    // scale.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LessonTest, TheCafesLevelsCanBeWonFromTheirTutorialScenes) {
    for (const char* scene : {"Restaurant1_2", "Restaurant1_3", "Restaurant1_4"}) {
        ASSERT_TRUE(OpenTutorial(game, scene, {.upgradeLevel = 2}));
        Staging::AllowHints(game);
        // No step has been tapped yet, so the bot has to get through the lesson as well as win the
        // level.
        EXPECT_TRUE(Autoplay(game).isWon) << scene;
    }
}

TEST_F(LessonTest, TheComboLessonEarnsACombo) {
    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_2"));
    TapSteps(4);
    ASSERT_TRUE(WaitForStep(game));
    // The combo has to be earned by the time the fifth step appears, while the level is still
    // held. The tap on that step then lets the log be checked.
    EXPECT_GT(Level().Score().comboGold, 0);
    EXPECT_FALSE(Level().isPlaying);
    TapSteps(1);
    EXPECT_THAT(ReadAnalyticsLog(), Contains("tut_first_combo").Times(1));
}

TEST_F(LessonTest, TheBoosterLessonsUseOneBoosterAndGoOnWithoutAny) {
    DataController& data = DataController::Instance();
    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_3"));
    TapSteps(1);
    ASSERT_TRUE(WaitForStep(game));
    EXPECT_EQ(data.GetItemQuantity(ItemType::IceCream), 3);
    TapSteps(2);
    // The scene opens with three of each booster, and the lesson spends one real ice cream: 3
    // becomes 2.
    EXPECT_EQ(data.GetItemQuantity(ItemType::IceCream), 2);
    EXPECT_GT(CustomerFactory::Instance().activeCustomers.front()->remainTime, 25);

    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_3"));
    // Opening the scene again restores the three, so taking three away leaves none. The lesson
    // must still reach its end and let the level run.
    data.AddItem(ItemType::IceCream, -3);
    TapSteps(6);
    EXPECT_TRUE(Level().isPlaying);

    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_4"));
    TapSteps(1);
    EXPECT_TRUE(Level().isPuddingActive);
    EXPECT_EQ(data.GetItemQuantity(ItemType::Pudding), 2);
    EXPECT_EQ(data.GetItemQuantity(ItemType::IceCream), 3);

    ASSERT_TRUE(OpenTutorial(game, "Restaurant1_4"));
    data.AddItem(ItemType::Pudding, -3);
    TapSteps(1);
    // Without a pudding the tap leads to an offer to buy. Declining it with the back key must set
    // the level going again, not leave it held.
    ASSERT_TRUE(game.Until("Buy", 1));
    game.Back();
    EXPECT_TRUE(game.WaitFor([] { return Level().isPlaying; }, 3));
}

}  // namespace
}  // namespace zestora
