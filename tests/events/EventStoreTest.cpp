// The event save and its weekly windows.
#include <fstream>

#include "events/data/EventDataManager.h"
#include "tests/events/EventTest.h"

namespace zestora {
namespace {

using EventStoreTest = EventTest;

TEST_F(EventStoreTest, AStampMovesOnByWholeWeeksAndTakesBothEventsProgressWithIt) {
    // A stamp moves by whole weeks only: 8 days behind gives one, and 20 days give two, with 6
    // days left over. At 6.99 days, or with a stamp that lies ahead, nothing moves.
    struct Case {
        const char* key;
        double daysBehind;
        int weeksMoved;
    };
    Staging::OpenSettledMenu(game);
    for (const auto& [key, daysBehind, weeksMoved] :
         {Case{"event_time_stamp", 6.99, 0}, Case{"event_time_stamp", 8, 1}, Case{"event_time_stamp_2", 20, 2},
          Case{"event_time_stamp_2", -9, 0}}) {
        SCOPED_TRACE(testing::Message() << key << ", days behind: " << daysBehind);
        // Rounded to float before it is stored, as the preferences hold floats. Comparing with the
        // unrounded number would take the rounding for a move of the stamp.
        const auto stamp = static_cast<float>(UtcStamp() - daysBehind * kSecondsPerDay);
        Prefs().SetFloat(key, stamp);
        // Both chapters get progress whichever key is tested, because a move of either stamp has
        // to wipe both.
        for (const int chapter : {kBbqChapter, kItalyChapter}) {
            Events().SetRestaurantRewarded(chapter, 0);
            Events().SetLevelState(chapter, 1, 1);
        }
        ComeBackAfter(0);

        EXPECT_EQ(Prefs().GetFloat(key) - stamp, weeksMoved * 7 * kSecondsPerDay);
        for (const int chapter : {kBbqChapter, kItalyChapter}) {
            EXPECT_EQ(Events().GetLevelState(chapter, 1), weeksMoved == 0 ? 1 : 0);
            EXPECT_EQ(Events().HasRestaurantRewarded(chapter, 0), weeksMoved == 0);
        }
    }
}

TEST_F(EventStoreTest, TheManagerReadsTheStoreThatItWasGiven) {
    Staging::EnterEventWindow(game, kBbqChapter, 3);
    Staging::OpenEventMap(game, kBbqChapter);
    auto& manager = EventDataManager::Instance();
    manager.SetCurrentEventDataController(Events());
    // The answer follows the selected level. With three won the map opens on 4, which gives 0, and
    // choosing level 3 gives 1.
    EXPECT_EQ(manager.GetStateLevelData(), 0);
    Press("Level3");
    EXPECT_EQ(manager.GetStateLevelData(), 1);
}

TEST_F(EventStoreTest, OnlyTheFirstLoadOfARunCanWipe) {
    Staging::EnterEventWindow(game, kBbqChapter, 3);
    game.Skip(8 * kSecondsPerDay);
    // Eight days would be enough to wipe at the start of a run. This load comes later in the same
    // run, so the three wins stay.
    Events().LoadData();
    EXPECT_EQ(Events().GetNextLevel(kBbqChapter), 4);
}

TEST_F(EventStoreTest, ProgressOutlivesAKillAndAQuitOnTheTitleScreen) {
    Staging::EnterEventWindow(game, kBbqChapter, 3);
    game.Kill();
    game.Launch();
    ASSERT_TRUE(game.Until(kLoginScene));
    // Ends a run that got no further than the title screen. Such a run must not save an empty
    // state over the progress.
    ComeBackAfter(0);
    EXPECT_EQ(Events().GetNextLevel(kBbqChapter), 4);
}

TEST_F(EventStoreTest, AnUnreadableSaveIsLoggedAndStartsAfresh) {
    Staging::EnterEventWindow(game, kBbqChapter, 7);
    game.Quit();
    // Written after Quit, so the closing game cannot save over it. The unnamed stream closes at
    // the end of the statement, which puts the text on disk before Launch.
    std::ofstream(game.DataDir() / "event_data.dat") << "crumbs";
    game.Launch();
    Staging::OpenSettledMenu(game);

    ExpectError("event_data.dat");
    EXPECT_EQ(Events().GetNextLevel(kBbqChapter), 1);
    EXPECT_FALSE(Events().HasRestaurantRewarded(kBbqChapter, 0));
    // The main game's progress is unharmed by the broken event save.
    EXPECT_EQ(Data().GetHighestLevel(1), 13);
}

}  // namespace
}  // namespace zestora
