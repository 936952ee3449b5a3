// The rules of the save: currencies, energy, progress, upgrades, tiers and classes.
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "tests/foundation/SmallGame.h"

namespace zestora {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Facade = SmallGame;

// Plays out purchases, wins, results and clock shifts on a small game, then compares what the save
// and the player classes report with worked figures. Most cases change state through Data() or
// Classify() and read it back through the getters that the game itself would ask. Restart() and
// Boot() stand between a write and a read where a value has to survive a new start. Many tables
// run as one sequence, so a row may begin from what the row before it left behind.
PlayerClassifyController& Classify() { return PlayerClassifyController::Instance(); }

// The message carries the change and not the new balance, and a handler that asks for the gold
// still sees the old one. onDataChange comes after the store, so its slot reads 300.
TEST_F(Facade, AGoldChangeIsAnnouncedBeforeItIsStored) {
    struct Listener : IMessageHandle {
        std::vector<std::pair<int, int>> seen;
        void Handle(const Message& message) override { seen.emplace_back(message.Int(0), Data().Gold()); }
    } listener;
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnCoinChange, &listener);
    int shown = -1;
    Data().onDataChange.Connect(Data(), [&] { shown = Data().Gold(); });
    Data().SetGold(300);
    EXPECT_EQ(shown, 300);
    Data().RemoveGold();
    // Removing more than is held takes two steps: -500 is announced at 300 and leaves -200, then a
    // correcting +200 is announced at -200 and brings the balance back to zero.
    EXPECT_THAT(listener.seen, ElementsAre(Pair(300, 0), Pair(-500, 300), Pair(200, -200)));
}

TEST_F(Facade, TheEnergyCountdownRestartsOnAGainOrOnLeavingFull) {
    // The rows run in order on one save. Going from 4 to 3 keeps the running countdown, and going
    // back up to 4 restarts it. A wish for 9 is stored as 5, and -1 as 0; that last drop keeps the
    // old stamp.
    const std::tuple<int, int, bool> steps[] = {
        {4, 4, true}, {3, 3, false}, {4, 4, true}, {9, 5, true}, {-1, 0, false}};
    for (const auto& [wanted, stored, restarts] : steps) {
        // A stamp of 1 is a marker far from the present, so that a restarted countdown can be told
        // from one left alone.
        Data().SetEnergyTimeStamp(1);
        Data().SetEnergy(wanted);
        EXPECT_EQ(Data().EnergyTimeStamp(), restarts ? UtcStamp() : 1) << wanted;
        EXPECT_EQ(Restart().Energy(), stored);
    }
}

TEST_F(Facade, UnlimitedEnergyAddsUpAndAnExpiredPeriodSwallowsNothing) {
    Data().AddUnlimitedEnergy(15);
    Data().SetUnlimitedEnergyTimeStamp(UtcStamp() - 100);
    // The argument is in minutes and the duration in seconds: 15 and 15 give 1800. The first
    // period is still running after 100 seconds, so the second extends it and its start must not
    // move.
    Data().AddUnlimitedEnergy(15);
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 1800);
    EXPECT_EQ(Data().UnlimitedEnergyTimeStamp(), UtcStamp() - 100);
    // The end is exclusive: half a second before 1800 the period still holds, and at 1800 it is
    // over.
    Data().SetUnlimitedEnergyTimeStamp(UtcStamp() - 1799.5);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    Data().SetUnlimitedEnergyTimeStamp(UtcStamp() - 1800);
    EXPECT_FALSE(Data().IsUnlimitedEnergy());

    // The 1800 seconds ran out long ago. The new minute must start a period of its own, with a
    // duration of 60 and not 1860, or it would be spent before it began.
    Data().SetUnlimitedEnergyTimeStamp(UtcStamp() - 9000);
    Data().AddUnlimitedEnergy(1);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 60);
}

TEST(PlayerLevel, FollowsTheExperienceSteps) {
    // Columns are experience, level, experience within the level and width of the level. Levels 1
    // to 9 widen by 10 from 350 to 430, which adds up to 3510, where level 10 starts; 3510 + 2051
    // = 5561 starts level 11. Level 40 is the last, so its remainder may exceed its width.
    const std::array<int, 4> cases[] = {{349, 1, 349, 350},  {350, 2, 0, 360},    {3509, 9, 429, 430},
                                        {3510, 10, 0, 2051}, {5561, 11, 0, 2166}, {200000, 40, 84935, 5501}};
    for (const auto& [xp, level, remainder, width] : cases) {
        const GameData save{.xp = xp};
        EXPECT_EQ((std::array{save.Level(), save.GetLevelRemainExperience(), save.GetLevelUpExperience()}),
                  (std::array{level, remainder, width}));
    }
}

TEST_F(Facade, ItemsUnlockWithTheLevelBeforeTheirsAndNeverRunBelowZero) {
    // The draw is random, so one call could pass by luck; twenty in a row show that no locked item
    // is in the pool.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Data().GetRandomItemId(), ItemType::Anti_OverCook);
    LevelDataController::Instance().LoadLevel(1, 1);
    EXPECT_EQ(LevelDataController::Instance().GetRecommendItemId(), ItemType::Anti_OverCook);
    Data().SetLevelState(2, 3, 1);
    EXPECT_EQ(LevelDataController::Instance().GetRecommendItemId(), ItemType::Double_Coin);

    Data().AddItem(ItemType::Double_Coin, 3);
    // Using five of three leaves zero, not -2.
    Data().UseItem(ItemType::Double_Coin, 5);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 0);
    EXPECT_EQ(Data().GetItemCost(ItemType::Pudding), -1);
    EXPECT_TRUE(Data().HasClaimFree(ItemType::Pudding));
}

TEST_F(Facade, ProgressThroughARestaurant) {
    struct Case {
        std::vector<int> states;
        int next, highest, focus, keys;
        bool hasJam, hasPlates;  // they unlock at levels 4 and 5; level 3 gives its key on the second win
    };
    // The states count wins per level. Once all levels are won, the next one is the first with the
    // fewest wins: 1 for {1, 1, 1, 1} and 2 for {2, 1, 2, 1}. The focus stays on level 3 while its
    // key is still owed, although it has been won once.
    const Case cases[] = {{{0, 0, 0, 0}, 1, 1, 1, 0, false, false},
                          {{1, 1, 0, 0}, 3, 2, 3, 2, false, false},
                          {{1, 1, 1, 0}, 4, 3, 3, 2, false, false},
                          {{1, 1, 1, 1}, 1, 4, 3, 3, true, true},
                          {{2, 1, 2, 1}, 2, 4, 2, 4, true, true}};
    Data().currentChapter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.states));
        Win(1, c.states);
        EXPECT_EQ(Data().GetNextLevel(1), c.next);
        EXPECT_EQ(Data().GetHighestLevel(1), c.highest);
        EXPECT_EQ(Data().GetFocusKeyLevel(1), c.focus);
        EXPECT_EQ(Data().GetTotalKeyGranted(), c.keys);
        EXPECT_EQ(Data().IsRestaurantUnlocked(2), c.keys >= 2);
        // Jam is asked for at level 3, below its unlock level, so the answer rests on the progress
        // made; asked for at level 4 it is unlocked whatever the progress.
        EXPECT_EQ(Data().IsIngredientUnlocked(1002, 3), c.hasJam);
        EXPECT_TRUE(Data().IsIngredientUnlocked(1002, 4));
        EXPECT_EQ(Data().IsMachineUnlocked(1105, 1), c.hasPlates);
    }
    EXPECT_EQ(Data().GetLastestChapter(), 1);
    Preferences::Instance().SetInt("res_reward1", 1);
    Data().SetRestaurantRewarded(2);
    EXPECT_EQ(Data().GetLastestChapter(), 2) << "there is no restaurant 3";
}

TEST_F(Facade, UpgradesFollowTheRecommendedPathToTheirLastLevel) {
    Data().currentChapter = 2;
    EXPECT_EQ(Data().GetMachineUpgradeCost(1100), 100) << "always restaurant 1's price";
    EXPECT_EQ(Data().GetRecommendUpgradeId(), 2001);
    // The path goes through 2001, then 2100. The ingredient recommendation passes over machines,
    // so it still names 2001, whose third level is to come.
    Data().SetIngredientStage(2001, 2, 0, false);
    EXPECT_EQ(Data().GetRecommendUpgradeId(), 2100);
    EXPECT_EQ(Data().GetRecommendIngredientUpgradeId(), 2001);
    EXPECT_EQ(Data().GetIngredientValue(2001), 5);
    EXPECT_EQ(Data().GetIngredientUpgradeValue(2001), 8);
    EXPECT_EQ(Data().GetIngredientDeliveredTime(2001), 50);
    Data().SetGold(200);
    EXPECT_THAT(Data().GetAllUpgradeableIngredients(), ElementsAre(2002));

    Data().SetIngredientStage(2001, 3, 0, false);
    // Level 9 is beyond the last and is held at 3, and the negative time stamp becomes 0.
    Data().SetMachineStage(2100, 9, -4, true);
    EXPECT_EQ(Data().GetRecommendUpgradeId(), RestaurantData::kNoUpgrade);
    EXPECT_EQ(Data().GetMachineLevel(2100), 3);
    EXPECT_EQ(Data().GetMachineTimeStamp(2100), 0);
    EXPECT_EQ(Data().GetNextLevelMachineCount(2100), 4);
    // At the last level there is no further price, so a very large figure is given in its place.
    EXPECT_EQ(Data().GetMachineUpgradeCost(2100), 10'000'000);
    EXPECT_EQ(Data().GetIngredientUpgradeCost(2001), 1'000'000);

    Data().SetMachineStage(2100, -7, 0, false);
    EXPECT_EQ(Data().GetMachineWorkTime(2100), 10);
    EXPECT_EQ(Data().GetMachineCount(999), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Restaurant 2 has no machine 999"));
}

TEST_F(Facade, TheTierFollowsRunsOfResults) {
    // w: win, l: loss; capitals: after a continue.
    const std::pair<std::string, int> cases[] = {{"wwWw", 0},     {"wwWww", 1},     {"lll", 0},         {"llll", -1},
                                                 {"LLL", -1},     {"LLLw", 0},      {"wwwwwlll", 0},    {"wwwwwLLL", 0},
                                                 {"wwwwwlLl", 1}, {"wwwwwllll", 0}, {"wwwwwllllll", -1}};
    for (const auto& [results, tier] : cases) {
        Restart().currentChapter = 2;
        for (const char result : results) Classify().SaveGameResult(std::tolower(result) == 'w', std::isupper(result));
        EXPECT_EQ(static_cast<int>(Classify().GetPlayerTier()), tier) << results;
    }
    // Results in restaurant 1 are not recorded: all slots keep -1.
    Restart().currentChapter = 1;
    Classify().SaveGameResult(true, false);
    EXPECT_THAT(Data().GetGameData().gameResultRecords, testing::Each(-1));
}

TEST_F(Facade, TheTierBendsTheKitchenFromRestaurantTwoOn) {
    // Restaurant 1 shows the plain figures even for a weak player: work time 10, value 7, patience
    // 30. In restaurant 2 a weak player gets faster machines, dearer food and more patient
    // customers; a strong one gets slower machines and less patience.
    const std::tuple<int, PlayerTier, float, int, int> cases[] = {
        {2, PlayerTier::Weak, 7, 10, 35}, {2, PlayerTier::Strong, 11.5, 7, 25}, {1, PlayerTier::Weak, 10, 7, 30}};
    for (const auto& [chapter, tier, workTime, value, patience] : cases) {
        Data().currentChapter = chapter;
        Data().GetGameData().playerTier = tier;
        const int base = chapter * 1000;
        EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(base + 100), workTime);
        // Passing true asks for the work time without the tier's effect, so it is 10 in all three
        // rows.
        EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(base + 100, true), 10);
        EXPECT_EQ(Data().GetFoodValue(std::array{base + 1, base + 2}), value);
        EXPECT_EQ(Level(chapter, 1).GetCustomerWaitTime(), patience);
    }
}

TEST_F(Facade, ALevelsColumnFollowsItsWins) {
    // There are three columns, for none, one and two wins; further wins stay on the third.
    for (const auto& [wins, objective] : {std::pair(0, 10), {1, 20}, {2, 30}, {5, 30}}) {
        Win(1, {wins});
        EXPECT_EQ(Level(1, 1).Objective(), objective);
    }
}

TEST_F(Facade, ThePlayerClassFollowsMoneyThenKeys) {
    PlayerClassifyData document{.keyThresholds = {2, 4}};
    document.adsSettingsCollection.resize(kPlayerClassCount);
    document.adsFullConditions.resize(kPlayerClassCount);
    document.adsFullConditions[2].WinCount = 9;
    Write("../assets/config/player_classify_data.json", ToJson(document));
    Classify().LoadData();
    for (const auto& [keys, playerClass] : {std::pair(1, 0), {2, 1}, {4, 2}}) {
        // This makes as many levels as there are keys, with two wins apiece, because level 3 gives
        // its key on the second win.
        Win(1, std::vector(keys, 2));
        EXPECT_EQ(Classify().GetPlayerClassifyLevel(), playerClass);
    }
    // The conditions are indexed by class, so this has to run while the class is still 2, before
    // money changes it.
    EXPECT_EQ(Classify().GetAdsFullCondition().WinCount, 9);
    // Any money value, however small, sets the keys aside: 0.01 gives class 0 although the four
    // keys alone gave 2.
    for (const auto& [money, playerClass] : {std::pair(0.01f, 0), {0.04f, 3}, {5.99f, 4}, {19.99f, 5}}) {
        Preferences::Instance().SetFloat("user_iap_value", money);
        EXPECT_EQ(Classify().GetPlayerClassifyLevel(), playerClass);
    }
}

TEST_F(Facade, TheMoneyValueDecaysWithTheDaysPlayedSinceThePurchase) {
    Classify().RecordPurchase(9.99f);
    EXPECT_EQ(Preferences::Instance().GetString("iap_active_date"), "0_2027/03/01 00:00:00");
    for (int day = 1; day <= 16; ++day) {
        // Each round skips three calendar days but counts as one day played, so the class drops on
        // rounds 8 and 16, not after as many dates.
        now += std::chrono::days(3);
        // The second start on the same date must not count as another day. Saving first lets the
        // count outlast the new boot.
        for (int start = 0; start < 2; ++start) {
            Preferences::Instance().Save();
            Boot();
        }
        EXPECT_EQ(Classify().GetPlayerClassifyLevel(), day < 8 ? 4 : day < 16 ? 3 : 0) << day;
    }
}

TEST_F(Facade, GoldPassClaimsStayWithTheirZone) {
    const BattlePassData frameClaimed{.ClaimedDatas = {{.BPLevel = 1, .IsClaimedVIP = true}}};
    Data().SetBattlePassData(frameClaimed);
    Data().SetGoldPassZone(2);
    // This writes through the returned reference, with no setter to note the change, and SaveData
    // must still store it under zone 2.
    Data().GetBattlePassData() = frameClaimed;
    Data().AddGoldPassPurchase(2);
    Data().SaveData(false);

    EXPECT_EQ(ToJson(Restart().GetBattlePassData()), ToJson(frameClaimed));
    EXPECT_THAT(Data().GetGameData().goldpassPurchased, ElementsAre(0, 0, 1, 0, 0));
    EXPECT_FALSE(Data().GPPurchaseZone(99));
    EXPECT_EQ(Data().LevelGPPurchase(), 0);
    Data().GetGameData().lvGPPurchase = 3;
    EXPECT_EQ(Data().LevelGPPurchase(), 4);
    Data().CheckCountFrame();
    EXPECT_EQ(Preferences::Instance().GetInt("frame_count_max"), 2) << "a pass left untouched costs no later frame";
}

TEST_F(Facade, AnUpgradeTakesEffectAlsoWhenTwoRestaurantsListItsId) {
    // Adds another state with the same id. Writer and reader must agree on which one counts, or
    // the upgrade would be paid for and not show.
    Data().GetGameData().machineStates.push_back({.id = 1100, .level = 1});
    Data().SetMachineStage(1100, 2, 0, false);
    EXPECT_EQ(Data().GetMachineLevel(1100), 2);
}

TEST_F(Facade, EachBoostersPopUpHasAFlagOfItsOwn) {
    Data().SetUnlockPopupShown(ItemType::Double_Coin);
    const std::array shown{Data().AntiUnlock(), Data().DoubleCoinUnlock(), Data().InstantCookUnlock(),
                           Data().AutoServeUnlock()};
    EXPECT_THAT(shown, ElementsAre(false, true, false, false));
    EXPECT_THAT(ToJson(Data().GetGameData()), testing::HasSubstr(R"("popup_double_coin":1)"));
}

}  // namespace
}  // namespace zestora
