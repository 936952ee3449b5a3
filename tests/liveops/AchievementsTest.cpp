// The achievements: what feeds the counters, and claiming their tiers.
#include <map>

#include "liveops/achievements/AchivementController.h"
#include "platform/storage/Record.h"
#include "tests/liveops/MenuFeatureTest.h"

namespace zestora {
namespace {

using enum AchivementID;

AchivementController& Book() { return AchivementController::Instance(); }

int Value(AchivementID id) { return Book().GetCurrentAchivementValue(id); }

using AchievementsTest = MenuFeatureTest;

TEST_F(AchievementsTest, DishesCombosBoostersAndStreaksGoToTheirCounters) {
    Staging::LoadSave(game);
    for (int food : {1100, 1165, 1000, 3300, 4242}) Book().OnServeFood(food);
    for (int combo : {2, 4, 6}) Book().OnDoCombo(combo);
    Book().OnLevelWon(9, {ItemType::Anti_OverCook, ItemType::Anti_OverCook, ItemType::AutoServe});
    Book().OnLevelWon(9, {});
    // The loss stands between the second and the third win, so no streak here gets longer than
    // two.
    Book().OnLevelLost();
    Book().OnLevelWon(9, {ItemType::Add_Seconds});
    Data().SetGold(500);

    std::map<std::string, int> counted;
    for (const AchivementData& entry : Data().GetAchievementData().ListAchivementData) {
        // Keeps only the counters that moved. The comparison with the whole map therefore also
        // fails when an event feeds a counter it should not.
        if (entry.CurrentValue != 0) counted[entry.id] = entry.CurrentValue;
    }
    const std::map<std::string, int> expected{{"Achivement_1", 2},  {"Achivement_2", 1},  {"Achivement_3", 1},
                                              {"Achivement_10", 1}, {"Achivement_11", 4}, {"Achivement_12", 1},
                                              {"Achivement_16", 1}, {"Achivement_18", 1}, {"Achivement_21", 1}};
    EXPECT_EQ(counted, expected);
}

TEST_F(AchievementsTest, ARoundOfARestaurantCountsWhenEveryLevelIsWonThatOften) {
    // With 19 levels won, the last of the restaurant is still open, so a further win of level 1
    // completes nothing.
    Staging::WinUpTo(game, 1, 19);
    Book().OnLevelWon(1, {});
    EXPECT_EQ(Value(WinAllOfRestaurant1), 0);

    Staging::WinUpTo(game, 1, 20);
    Book().OnLevelWon(1, {});
    Book().OnLevelWon(1, {});
    // Two wins were reported but the value is 1: it follows the rounds completed, not the calls.
    EXPECT_EQ(Value(WinAllOfRestaurant1), 1);
}

TEST_F(AchievementsTest, TiersAreClaimedOneByOneFromTheTopOfTheList) {
    OpenMenuAt(15);
    EXPECT_EQ(Book().GetAchivementCount(), 26);
    Tap({"SideMenu", "Achievements"});
    game.Wait(0.5);
    // The button is tapped although there is nothing to claim, and must pay nothing.
    game.Tap("ClaimAchievement1");
    EXPECT_EQ(Data().Ruby(), 0) << "its target is not reached";
    game.Back();

    // Enough for every tier at once, so the loop can claim one after the other without more
    // progress. It is saved because each pass begins with a restart.
    Book().AddAchivementProgress(Hearts, 1'000'000);
    Data().SaveData(false);
    int rubies = 0;
    for (int tier = 0; tier < kAchievementTiers; ++tier) {
        RestartIntoMenu();
        EXPECT_TRUE(Book().CheckAchivementNotification());
        // Read before the claim, since afterwards the reward asked for would be that of the next
        // tier.
        rubies += Book().GetAchivementReward(Hearts);
        Tap({"SideMenu", "Achievements", "ClaimAchievement22"});
        EXPECT_EQ(Data().Ruby(), rubies);
    }
    game.Wait(0.5);
    // Once the last tier is claimed, the surplus progress must not keep the notification alive.
    EXPECT_FALSE(Book().CheckAchivementNotification());
    EXPECT_FALSE(game.CanTap("ClaimAchievement22"));
}

TEST(AchievementTableTest, ATableThatThePanelCouldNotShowIsRefused) {
    // An empty table, a table whose first id is not Achivement_1, and an entry with two targets
    // for three rewards. Loading has to throw for all of them, before a panel reads the table.
    for (const char* text : {R"({"Achivement": []})",
                             R"({"Achivement": [{"id": "Achivement_2", "Target": [1, 2, 3], "Reward": [1, 2, 3]}]})",
                             R"({"Achivement": [{"id": "Achivement_1", "Target": [1, 2], "Reward": [1, 2, 3]}]})"}) {
        EXPECT_THROW(FromJson<AchivementDataDefaults>(text), RecordError) << text;
    }
}

}  // namespace
}  // namespace zestora
