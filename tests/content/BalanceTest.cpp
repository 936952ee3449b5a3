// The rules of balance that can be read off the level tables, and the balancer. `levels` checks the rest by playing.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Resources.h"
#include "foundation/config/TextParts.h"
#include "platform/storage/Files.h"
#include "playtest/balance/Balancer.h"
#include "playtest/balance/Tables.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using Levels = std::vector<LevelData>;
using PackagedLevels = GameTest;

TEST_F(PackagedLevels, HaveSoundWavesAndHarderLaterWins) {
    for (const int chapter : PackagedChapters()) {
        for (const LevelData& level : ReadPackaged<Levels>(LevelsPath(chapter))) {
            for (int column = 0; column < LevelData::kColumns; ++column) {
                SCOPED_TRACE(ColumnName(chapter, level.id, column));
                // A wave is one string of customers joined by "_", and each customer may hold at
                // most three characters, so "12_3" is two customers, the first with two.
                const auto customers = SplitText(level.waves[column], '_');
                EXPECT_THAT(customers, testing::Each(testing::SizeIs(testing::Le(3u))));
                // A limit not counted in seconds needs at least as many customers as its number: a
                // limit of 20 fails with 19 in the wave. Timed columns skip this.
                EXPECT_TRUE(level.limitType[column] == LimitKind::Seconds ||
                            std::ssize(customers) >= level.limit[column]);
                // The test for column 0 comes first so that index -1 is not read. Later columns
                // must be strictly higher; an equal objective fails.
                EXPECT_TRUE(column == 0 || level.objective[column] > level.objective[column - 1]);
            }
        }
    }
}

TEST_F(PackagedLevels, GiveTheFirstWalkthroughsWhatTheyNeed) {
    const auto cafe = ReadPackaged<RestaurantData>(ConfigPath(1));
    const auto levels = ReadPackaged<Levels>(LevelsPath(1));
    // Index 1 is the price of the first step up, as index 0 holds the starting entry. The gold of
    // the first three levels must exceed both prices together, not just match them.
    const int firstUpgrades = cafe.Machine(1100).upgradePrices[1] + cafe.Machine(1105).upgradePrices[1];
    EXPECT_GT(KeyGold(levels[0]) + KeyGold(levels[1]) + KeyGold(levels[2]), firstUpgrades);
    EXPECT_EQ(std::ranges::find(levels, 2, &LevelData::key)->id, 11);
}

TEST(OwnedUpgrades, AreThePathAsFarAsKeyGoldAndUnlocksGo) {
    // The path costs 100 for 10_2, 10 for 5_2 and 61 for 10_3, so its running totals are 100, 110
    // and 171. Ingredient 5 has unlock 3, which keeps the second step out of the list after two
    // wins.
    const RestaurantData restaurant{.id = 2,
                                    .shopUpgradeProgress = "10_2-5_2-10_3",
                                    .ingredients = {{.id = 5, .unlock = 3, .upgradePrices = {0, 10, 10}}},
                                    .machines = {{.id = 10, .upgradePrices = {0, 100, 61}}}};
    const LevelData coins{.objective = {60, 500, 500}};
    const LevelData twoHeartWins{
        .key = 2, .objectiveType = std::vector(3, ObjectiveKind::Hearts), .objective = {2, 3, 50}};
    const Levels levels{coins, twoHeartWins, coins, coins};
    std::vector<std::size_t> owned;
    // Runs one past the last index to cover each prefix, from no wins to all four, which gives the
    // five counts expected below.
    for (std::size_t won = 0; won <= levels.size(); ++won) {
        owned.push_back(OwnedUpgrades(restaurant, std::span(levels).first(won)).size());
    }
    EXPECT_THAT(owned, testing::ElementsAre(0, 0, 1, 2, 3));
}

// The first restaurant, cut down to three levels.
struct SmallBalance : testing::Test {
    void Prepare(const std::string& plan) {
        const Driver game;
        auto cafe = ReadPackaged<RestaurantData>(ConfigPath(1));
        // A single lock of 3 gives the restaurant three levels, which keeps the balancing short;
        // the size check in the plan test relies on it.
        cafe.levelProgressLock = {3};
        WriteFileAtomically(assets.Path() / ConfigPath(1), ToJson(cafe));
        WriteFileAtomically(assets.Path() / PlanPath(1), plan);
    }
    std::string Balance(int jobs) {
        // The temporary folder is passed as extra assets, so the cut-down restaurant and the plan
        // written by Prepare are used, and the finished levels are read back from that same
        // folder.
        Balancer balancer({.extraAssets = {assets.Path()}}, 1, jobs);
        std::ostringstream progress;
        balancer.Run(progress);
        balancer.Write();
        return Resources::ReadFile(assets.Path() / LevelsPath(1)).value_or("");
    }

    TempDir assets;
};

TEST_F(SmallBalance, FollowsThePlanAndComesOutTheSameEveryTime) {
    Prepare(
        R"({"enters": {"Toast+Jam": 2}, "levels": {"2": {"key": 2, "objective": "hearts", "condition": "noToss"}}})");
    const std::string text = Balance(3);
    // Runs again with two jobs instead of three, and with the first result already in the folder.
    // The text must match exactly, so neither may affect the outcome.
    EXPECT_EQ(Balance(2), text);
    const auto levels = FromJson<Levels>(text);
    ASSERT_EQ(levels.size(), 3u);
    // The plan lets Toast+Jam enter at level 2. The dish is looked for as the character 2, absent
    // from the waves of level 1 and present in each wave of level 2.
    EXPECT_THAT(levels[0].waves, testing::Each(testing::Not(testing::HasSubstr("2"))));
    EXPECT_THAT(levels[1].waves, testing::Each(testing::HasSubstr("2")));
    EXPECT_EQ(levels[1].key, 2);
    EXPECT_THAT(levels[1].objectiveType, testing::Each(ObjectiveKind::Hearts));
    EXPECT_EQ(levels[1].conditionType[0], ConditionKind::NoToss);
}

TEST_F(SmallBalance, SaysWhatIsWrongWithAPlan) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"enters": {"Toast+Soap": 2}})", "unknown dish Toast+Soap"},
        {R"({"enters": {"Toast+Egg": 2}})", "Toast+Egg is locked"},
        {R"({"levels": {"2": {"objective": "stars"}}})", "no objective \"stars\""},
    };
    for (const auto& [plan, reason] : cases) {
        Prepare(plan);
        // The call sits in a lambda because the matcher has to run it to catch the exception.
        // Prepare has overwritten the previous plan by then, so each reason comes from its own
        // case.
        EXPECT_THAT([&] { Balance(1); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace zestora
