// A player who looks in once a day for a month, and plays each event through in its first window.
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "platform/Analytics.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/Staging.h"
#include "tests/events/EventTest.h"

namespace zestora {
namespace {

struct EventMonthTest : EventTest {
    // 'O' for an open banner, 'a' for one that announces its event, '-' for none.
    char Banner(int chapter) const {
        const std::string name = "Event" + std::to_string(chapter);
        if (game.CanTap(name)) return 'O';
        return Scenes::ActiveRoot().FindChild(name)->IsActive() ? 'a' : '-';
    }

    // Wins the next five levels and claims their box.
    void PlayToTheNextBox(int chapter) {
        Staging::AllowHints(game);
        Staging::OpenEventMap(game, chapter);
        for (int win = 0; win < 5; ++win) {
            ASSERT_TRUE(Staging::StartSelectedLevel(game));
            ASSERT_TRUE(Autoplay(game).isWon) << chapter << "-" << SelectedLevel();
            Press("Continue");
            ASSERT_TRUE(game.Until(kMainMenuScene));
            game.Wait(2);
        }
        Press("KeyBox");
        Press("Claim");
    }
};

TEST_F(EventMonthTest, BothEventsAreAnnouncedOpenedPlayedPaidAndWipedOnSchedule) {
    Staging::OpenSettledMenu(game);
    const GameData before = Data().GetGameData();
    const int keys = Data().GetTotalKeyGranted();
    const std::map<int, int> played{{3, kBbqChapter},   {4, kBbqChapter},   {7, kItalyChapter},
                                    {8, kItalyChapter}, {9, kItalyChapter}, {10, kBbqChapter}};

    std::string bbq, italy;
    std::vector<int> eventKeys;  // at the start of each day
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        ComeBackAfter(day == 0 ? 0.25 : 1);
        bbq += Banner(kBbqChapter);
        italy += Banner(kItalyChapter);
        eventKeys.push_back(Events().GetTotalKeyGranted());
        if (played.contains(day)) {
            ASSERT_NO_FATAL_FAILURE(PlayToTheNextBox(played.at(day)));
        }
    }

    EXPECT_EQ(bbq, "--aOO-----OOO----OOO----OOO---");
    EXPECT_EQ(italy, "------aOOO----OOO----OOO----OO");
    eventKeys.resize(16);
    EXPECT_THAT(eventKeys, testing::ElementsAre(0, 0, 0, 0, 5, 10, 10, 10, 15, 20, 0, 5, 5, 5, 0, 0));

    // Three first boxes, two second ones and a third; the levels themselves pay nothing.
    const auto gained = [&](ItemType item) { return Data().GetItemQuantity(item) - before.GetItemQuantity(item); };
    EXPECT_EQ(gained(ItemType::Second_Chance), 3 * 3 + 2 + 2);
    EXPECT_EQ(gained(ItemType::Pudding), 2 + 2);
    EXPECT_EQ(gained(ItemType::AutoServe), 0);
    EXPECT_EQ(Data().Ruby(), before.ruby + 3 * 50);
    EXPECT_EQ(Data().Gold(), before.gold);
    EXPECT_EQ(Data().Experience(), before.xp);
    EXPECT_EQ(Data().GetTotalKeyGranted(), keys);
    // A level that is won again in a later week is harder each time.
    EXPECT_EQ(Data().GetLevelState(kBbqChapter, 5), 2);
    EXPECT_EQ(Data().GetLevelState(kBbqChapter, 6), 1);

    const std::vector<std::string> log = ReadAnalyticsLog();
    EXPECT_EQ(std::ranges::count(log, "event_bbq action=play"), 15);
    EXPECT_EQ(std::ranges::count(log, "event_bbq action=complete"), 1);
    EXPECT_EQ(std::ranges::count(log, "event_italy action=complete"), 1);
}

}  // namespace
}  // namespace zestora
