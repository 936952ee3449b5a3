// The daily quests: what each kind counts, the set's life on the clock, and the panel.
#include <algorithm>
#include <fstream>

#include "foundation/bus/MessageManager.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/UIController.h"
#include "liveops/achievements/AchivementController.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/quests/QuestCatalogue.h"
#include "liveops/quests/QuestController.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/StagedLevel.h"
#include "tests/liveops/MenuFeatureTest.h"

namespace zestora {
namespace {

using enum ZestoraMessageType;

// Drives the three daily quests by sending messages on the game's bus, by moving the clock and by
// tapping the panel, then reads the counts back from the controller. The set has one quest of each
// tier from 1 to 3 and lasts twelve hours. Tests that restart or kill the game compare copies made
// by OfEachSlot, because the quests themselves are live objects. The menu has to be opened at
// level 14 or later before a slot is read, since there are no active quests until then.
class QuestsTest : public MenuFeatureTest {
protected:
    static QuestController& Quests() { return QuestController::Instance(); }
    // Looks the slot up on each call. A reference or pointer kept across a swap still means the
    // replaced quest, and an empty set makes at() throw.
    static Quest& Slot(int index) { return *Quests().ActiveQuests().at(index); }

    // Takes a pointer to an int member, so one helper copies ids, tiers or counts in slot order.
    static std::vector<int> OfEachSlot(int QuestData::*field) {
        std::vector<int> values;
        for (const Quest* quest : Quests().ActiveQuests()) values.push_back(quest->*field);
        return values;
    }

    // Sends messages that this quest counts, whatever its kind.
    static void Advance(const Quest& quest, int upTo) {
        // Quests differ in the first value they accept: a stage of 3, or one of these items.
        // Sending them in turn spares a lookup of the quest's kind.
        const int firstValues[] = {3, ItemId(ItemType::IceCream), ItemId(ItemType::Pudding),
                                   ItemId(ItemType::Double_Coin)};
        // In a win the second value is the burns, which must be 0 for the quest about not burning.
        // Elsewhere it is an amount, and 0 would add nothing.
        const bool isWin = quest.messageType == OnWinGame;
        // At worst one message in four counts, so four times the goal is enough: 20 messages for a
        // goal of 5. The limit also ends the loop for a quest that never counts.
        for (int sent = 0; quest.count < upTo && sent < 4 * upTo; ++sent) {
            SendMessage({quest.messageType, {firstValues[sent % 4], isWin ? 0 : 1}});
        }
        // At least, not exactly: a coin quest adds the first value itself, so one message can pass
        // the goal.
        ASSERT_GE(quest.count, upTo) << quest.defaultName;
    }

    // Rebuilds the file's name from the quest: a default name "Go on!" in tier 2 would give
    // Go_on_2.quest.
    std::filesystem::path FileOf(const Quest& quest) const {
        std::string name = quest.defaultName + "_" + std::to_string(quest.tier);
        std::erase(name, '!');
        std::ranges::replace(name, ' ', '_');
        return game.DataDir() / "GameEvent/Quests" / (name + ".quest");
    }
};

TEST_F(QuestsTest, EachKindCountsOnlyWhatItAsksFor) {
    struct Case {
        std::string nameKey;
        std::vector<MessageValue> payload;
        int counted;
    };
    // The last three values of a win are burns, tosses and guests who left; each "no" quest looks
    // at its own and ignores the other two. Being mastered depends on the first value alone: 3
    // counts even with mistakes, 2 does not even without any. For machines the quest adds the
    // amount, 170, while the one for top machines adds a single 1, and only at stage 3.
    const std::vector<Case> cases{
        {"coins", {30}, 30},
        {"coins", {-50}, 0},
        {"hearts", {}, 1},
        {"pudding", {ItemType::Pudding}, 1},
        {"pudding", {ItemType::IceCream}, 0},
        {"win", {0, 1, 1, 1}, 1},
        {"no_burn", {0, 0, 1, 1}, 1},
        {"no_burn", {0, 1, 0, 0}, 0},
        {"no_toss", {0, 1, 0, 1}, 1},
        {"no_toss", {0, 0, 1, 0}, 0},
        {"no_leave", {0, 1, 1, 0}, 1},
        {"no_leave", {0, 0, 0, 1}, 0},
        {"mastered", {3, 1, 1, 1}, 1},
        {"mastered", {2, 0, 0, 0}, 0},
        {"machines", {2, 170}, 170},
        {"top_machine", {2, 170}, 0},
        {"top_machine", {3, 170}, 1},
    };
    const auto catalogue = ReadQuestCatalogue();
    for (const Case& sample : cases) {
        const auto found = std::ranges::find(catalogue, "quest_name_" + sample.nameKey, &Quest::nameKey);
        ASSERT_NE(found, catalogue.end()) << sample.nameKey;
        Quest& quest = **found;
        // Several samples share a quest. Without the reset the ice cream that must not count would
        // still find the 1 left by the pudding.
        quest.Reset();
        quest.Handle({quest.messageType, sample.payload});
        EXPECT_EQ(quest.count, sample.counted) << sample.nameKey;
    }
}

TEST_F(QuestsTest, TheyUnlockWithTheWinOfLevel14) {
    OpenMenuAt(13);
    Tap({"Quests"});
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Win level 14 of Breakfast Cafe to unlock Daily Quests"));
    EXPECT_TRUE(Quests().ActiveQuests().empty());

    Staging::ReturnFromWin(game, 1, 14);
    EXPECT_EQ(OfEachSlot(&Quest::tier), (std::vector{1, 2, 3}));
    EXPECT_TRUE(Quests().newQuestActived);
}

TEST_F(QuestsTest, ClaimsPayOnceAndTheChestOpensOnceASet) {
    OpenMenuAt(15);
    Advance(Slot(0), Slot(0).rewardThreshold);
    // Read after the quest is filled and before the claim, so the difference is the reward alone,
    // and a second payment from the double tap would show.
    const int gold = Data().Gold();
    Tap({"Quests"});
    DoubleTap("ClaimQuest1");
    EXPECT_EQ(Data().Gold(), gold + Slot(0).coinReward);
    EXPECT_TRUE(game.Shows("Completed 1/3"));
    EXPECT_FALSE(game.CanTap("ClaimChest"));

    RestartIntoMenu(kSecondsPerHour);
    // Slots count from 0 and the buttons from 1, so these two are claimed by ClaimQuest2 and
    // ClaimQuest3.
    for (int slot : {1, 2}) Advance(Slot(slot), Slot(slot).rewardThreshold);
    Tap({"Quests", "ClaimQuest2", "ClaimQuest3", "ClaimChest"});
    game.Wait(0.5);
    // Goes back soon after the chest is tapped: its reward must still arrive, and no panel may
    // stay on the stack.
    game.Back();
    game.Wait(0.5);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(UIController::Instance().StackLenght(), 0);

    RestartIntoMenu();
    Tap({"Quests"});
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("NEXT MISSION IN"));
    EXPECT_FALSE(game.CanTap("ClaimChest"));
}

TEST_F(QuestsTest, ASetLastsTwelveHoursAndAClockSetBackKeepsIt) {
    OpenMenuAt(15);
    Advance(Slot(2), 1);
    Quests().SetClaimState(true);
    const auto ids = OfEachSlot(&Quest::id);
    const auto counts = OfEachSlot(&Quest::count);

    game.Restart();  // and quit again on the title screen
    // This session ends before the menu opens, and it must not disturb the stored set.
    game.Until("Play");
    // The clock stands at 11.9 hours and then at 11.9 - 48 = -36.1. Both lie before the set's end,
    // so ids and progress stay.
    for (const double hours : {11.9, -48.0}) {
        RestartIntoMenu(hours * kSecondsPerHour);
        EXPECT_EQ(OfEachSlot(&Quest::id), ids);
        EXPECT_EQ(OfEachSlot(&Quest::count), counts);
        EXPECT_FALSE(Quests().newQuestActived);
    }

    // Brings the sum to -36.1 + 48.2 = 12.1 hours, just past the end. The new set starts with no
    // progress, an unclaimed chest and a full twelve hours.
    RestartIntoMenu(48.2 * kSecondsPerHour);
    EXPECT_EQ(OfEachSlot(&Quest::tier), (std::vector{1, 2, 3}));
    EXPECT_EQ(OfEachSlot(&Quest::count), (std::vector{0, 0, 0}));
    EXPECT_FALSE(Quests().ClaimState());
    EXPECT_NEAR(Quests().SecondsLeft(), 12 * kSecondsPerHour, 70);
}

TEST_F(QuestsTest, TheCountdownStaysBetweenTwelveHoursAndZero) {
    OpenMenuAt(15);
    Tap({"Quests"});
    // The jumps add up to -100 and then +20 hours. Unclamped, the panel would show 112 hours and
    // then a negative time.
    for (const auto& [hours, shown] : {std::pair{-100, "12h 0m 0s"}, {120, "0h 0m 0s"}}) {
        game.Skip(hours * kSecondsPerHour);
        game.Wait(1.5);
        EXPECT_EQ(std::ranges::count(game.Texts(), shown), 1) << shown;
    }
}

TEST_F(QuestsTest, ProgressSurvivesAKillAfterALevelsEndOrAPause) {
    OpenMenuAt(15);
    for (const bool byPause : {false, true}) {
        // The level's end is announced before the progress is made. A save made at once on the
        // message would miss that progress, so it has to come within the two frames below.
        if (!byPause) SendMessage({OnGameEnd});
        Advance(Slot(0), Slot(0).count + 1);
        // Here the kill follows the pause directly, so the pause itself has to bring the progress
        // to disk.
        if (byPause)
            game.Pause();
        else
            game.Frames(2);
        const auto counts = OfEachSlot(&Quest::count);
        game.Kill();
        game.Launch();
        OpenMenuAt(15);
        EXPECT_EQ(OfEachSlot(&Quest::count), counts);
    }
}

TEST_F(QuestsTest, APlayedLevelFeedsQuestsAchievementsAndThePiggyBank) {
    OpenMenuAt(15);
    // Renews the first slot until it holds a quest that counts wins; the limit keeps the test from
    // hanging if none turns up.
    for (int swap = 0; swap < 100 && Slot(0).messageType != OnWinGame; ++swap) Quests().RenewQuest(0);
    Data().currentChapter = 1;
    StagedLevel().Open(game);
    ASSERT_TRUE(Autoplay(game).isWon);
    Tap({"Continue"});
    ASSERT_TRUE(game.Until(kMainMenuScene, 20));
    // Killed as soon as the menu is reached, so what is checked below must already have been
    // stored by then.
    game.Kill();

    game.Launch();
    OpenMenu();
    EXPECT_EQ(Slot(0).count, 1);
    EXPECT_EQ(AchivementController::Instance().GetCurrentAchivementValue(AchivementID::WinStreak), 1);
    EXPECT_NEAR(PiggyBankSavings::Value(), 24, 2);
}

TEST_F(QuestsTest, DamagedFilesStillLeaveOneQuestOfEachTier) {
    OpenMenuAt(15);
    const Quest& preset = *Quests().Catalogue().front();
    // Active quests are the catalogue's own objects, so equal addresses mean the same file. The
    // first slot must not use the file damaged below, because it is the one expected to survive.
    if (&Slot(0) == &preset) Quests().RenewQuest(0);
    const int kept = Slot(0).id;
    const auto files = {FileOf(preset), FileOf(Slot(1))};
    // Quits before the files are damaged, so that a save on the way out cannot repair them. The
    // paths were built above, while the quests still existed.
    game.Quit();
    for (const auto& file : files) std::ofstream(file) << "{\"count\": ";

    game.Launch();
    OpenMenuAt(15);
    ExpectError(".quest");
    EXPECT_EQ(OfEachSlot(&Quest::tier), (std::vector{1, 2, 3}));
    EXPECT_EQ(Slot(0).id, kept);
}

TEST_F(QuestsTest, AQuestIsSwappedForAVideoOrFiveRubies) {
    OpenMenuAt(15, 10);
    // Only the address is kept: the swap is done when the slot points to another quest.
    const Quest* old = &Slot(1);
    Tap({"Quests", "SwapQuestByVideo2"});
    ASSERT_TRUE(game.WaitFor([&] { return &Slot(1) != old; }));
    EXPECT_EQ(Data().Ruby(), 10);
    Tap({"SwapQuestByVideo2"});

    ASSERT_TRUE(game.Until("SwapQuest2")) << "two videos are the quota";
    old = &Slot(1);
    // Gives the old quest some progress, so that the 0 expected after the swap proves it was
    // reset.
    Advance(*old, 1);
    DoubleTap("SwapQuest2");
    EXPECT_EQ(Data().Ruby(), 5);
    EXPECT_NE(Slot(1).CompareTo(old), 0);
    EXPECT_EQ(Slot(1).tier, 2);
    EXPECT_EQ(old->count, 0);
    Advance(Slot(1), 1);

    game.Wait(1);
    Tap({"SwapQuest2"});
    EXPECT_EQ(Data().Ruby(), 0);
    // With no rubies left the next tap must change nothing, and the restart shows that the earlier
    // swaps were stored.
    const auto ids = OfEachSlot(&Quest::id);
    game.Wait(1);
    Tap({"SwapQuest2"});
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("SwapQuest2")) << "the shop lies on top";
    RestartIntoMenu();
    EXPECT_EQ(OfEachSlot(&Quest::id), ids);
}

TEST_F(QuestsTest, TheMenuReplaysNewProgressOnce) {
    OpenMenuAt(15);
    Slot(0).count = 1;
    const std::string name = Slot(0).Name().Str();
    // The first opening shows the quest by name and lets it go within three seconds; the second
    // has nothing new to tell.
    for (const bool isNews : {true, false}) {
        Staging::OpenMenu(game);
        EXPECT_EQ(game.Shows(name), isNews);
        game.Wait(3);
        EXPECT_FALSE(game.Shows(name));
    }
}

}  // namespace
}  // namespace zestora
