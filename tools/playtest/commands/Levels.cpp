// `levels`: plays every column of every level, and holds the results against the rules of balance.
#include <algorithm>

#include "playtest/Arguments.h"
#include "playtest/Workers.h"
#include "playtest/balance/Tables.h"
#include "playtest/balance/Trials.h"

namespace zestora {
namespace {

// Columns point into these objects, so the vector that holds them must be complete before the
// first Column is made, and must outlive the last.
struct Restaurant {
    RestaurantData config;
    std::vector<LevelData> levels;
};

// One column of one level, the unit of work that is handed to a worker. Both pointers are borrowed
// from the list that RunLevels keeps.
struct Column {
    const Restaurant* restaurant;
    const LevelData* level;
    int index;

    std::string Name() const { return ColumnName(level->chapter, level->id, index); }
};

struct Rules {
    int seeds;
    bool isIdle;
    bool isBare;
    std::string tier;
};

// What the runs of one column came to. Only won runs add to wonSeconds, so wonSeconds / won is the
// average length of a win.
struct Tally {
    int won = 0;
    double wonSeconds = 0;

    void Fields(RecordIo& io) {
        io("won", won);
        io("wonSeconds", wonSeconds);
    }
};

std::vector<Restaurant> ReadRestaurants(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    // The packaged files are read while this offline game is up, with the caller's extra assets
    // and none of its other options.
    const Driver game({.offline = true, .extraAssets = common.extraAssets});
    const bool wantsAll = arguments.at("--restaurant").empty();
    std::vector<Restaurant> restaurants;
    for (const int chapter : wantsAll ? PackagedChapters() : std::vector{PositiveNumber(arguments, "--restaurant")}) {
        restaurants.push_back({ReadPackaged<RestaurantData>(ConfigPath(chapter)),
                               ReadPackaged<std::vector<LevelData>>(LevelsPath(chapter))});
    }
    return restaurants;
}

// With mixed, the number of the run picks the tier, so every column meets the same sequence of
// players. Otherwise all runs share the tier that was asked for.
PlayerTier TierOf(const Rules& rules, int run) {
    if (rules.tier == "mixed") return TierOfRun(run);
    return rules.tier == "weak" ? PlayerTier::Weak : rules.tier == "strong" ? PlayerTier::Strong : PlayerTier::Normal;
}

Tally PlayColumn(const DriverOptions& common, const Column& column, const Rules& rules) {
    const auto& [config, levels] = *column.restaurant;
    // The span runs from the first level up to, but not including, this one: for the third level
    // it holds two. It relies on column.level pointing into this same vector.
    const Upgrades upgrades = rules.isBare ? Upgrades() : OwnedUpgrades(config, std::span(levels.data(), column.level));
    Trials trials(common, config, column.level->id, column.index);
    Tally tally;
    for (int run = 0; run < rules.seeds; ++run) {
        const LevelOutcome outcome = trials.Play(*column.level, upgrades, TierOf(rules, run), {.isIdle = rules.isIdle});
        if (!outcome.isWon) continue;
        ++tally.won;
        tally.wonSeconds += outcome.seconds;
    }
    return tally;
}

// Tallies are matched to columns by index, so both lists must have the same order and length.
// Which findings count as faults depends on the rules: for an ordinary player lost columns and odd
// lengths, for the others only wins that should not have happened.
Report Judge(const std::vector<Column>& columns, const std::vector<Tally>& tallies, const Rules& rules) {
    int won = 0;
    std::vector<std::string> failed;
    std::vector<std::string> wrongLength;
    std::map<int, int> lateLead;  // by restaurant: its late columns that were mostly lost, less the others
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Tally& tally = tallies[i];
        won += tally.won;
        // Fails below four wins in five, in whole numbers. With 5 seeds, 4 wins pass (20 < 20 is
        // false) and 3 fail (15 < 20).
        if (5 * tally.won < 4 * rules.seeds) failed.push_back(columns[i].Name());
        // Compares the average win with the limits without dividing. With no wins both sides are
        // 0, so such a column is never listed here.
        if (tally.wonSeconds < kShortestLevelSeconds * tally.won ||
            tally.wonSeconds > kLongestLevelSeconds * tally.won) {
            wrongLength.push_back(columns[i].Name());
        }
        if (CallsForUpgrades(columns[i].restaurant->config, columns[i].level->id)) {
            // Only fewer wins than half the runs counts as mostly lost. With 5 seeds, 2 wins add 1
            // (4 < 5) and 3 take 1 away; with 4 seeds, an even 2 also takes 1 away.
            lateLead[columns[i].level->chapter] += 2 * tally.won < rules.seeds ? 1 : -1;
        }
    }
    Report report;
    report.Add("columns", columns.size()).Add("played", columns.size() * rules.seeds).Add("won", won);
    if (!rules.isIdle && !rules.isBare) return report.AddFaults("failed", failed).AddFaults("wrongLength", wrongLength);

    // These players are meant to lose.
    report.Add("failed", failed);
    // Idleness is judged first, so an idle player in a bare kitchen is held to this rule alone.
    if (rules.isIdle) return won == 0 ? report : report.Fail("a player who does nothing has won");
    std::vector<std::string> tooEasy;
    for (const auto& [chapter, lead] : lateLead) {
        // A draw is too easy as well: three late columns mostly lost and three others leave a lead
        // of 0.
        if (lead <= 0) tooEasy.push_back(std::to_string(chapter));
    }
    return report.AddFaults("needNoUpgrades", tooEasy);
}

Report RunLevels(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    const Rules rules{PositiveNumber(arguments, "--seeds"), OneOf(arguments, "--player", {"bot", "idle"}) == "idle",
                      OneOf(arguments, "--kitchen", {"earned", "bare"}) == "bare",
                      OneOf(arguments, "--tier", {"mixed", "weak", "normal", "strong"})};
    const std::vector<Restaurant> restaurants = ReadRestaurants(common, arguments);
    std::vector<Column> columns;
    for (const Restaurant& restaurant : restaurants) {
        for (const LevelData& level : restaurant.levels) {
            // A bare kitchen is judged on the late levels only, so the rest are not played at all.
            if (rules.isBare && !CallsForUpgrades(restaurant.config, level.id)) continue;
            for (int index = 0; index < LevelData::kColumns; ++index) columns.push_back({&restaurant, &level, index});
        }
    }
    const auto play = [&](int i) { return PlayColumn(common, columns[i], rules); };
    const auto name = [&](int i) { return columns[i].Name(); };
    const int jobs = PositiveNumber(arguments, "--jobs");
    // Judge needs the tallies in the order of the columns, since a tally does not say which column
    // it belongs to.
    return Judge(columns, InParallel(static_cast<int>(columns.size()), jobs, play, name), rules);
}

const Register<Subcommand> kLevels{
    {"levels",
     "Plays every level in its three columns",
     {{"--restaurant", "Only this one"},
      {"--player", "bot, or idle, who must win nothing", "bot"},
      {"--seeds", "Runs of each column", "5"},
      {"--kitchen",
       "earned: the upgrades that earlier levels pay for; bare: none, on the last third, which must be mostly lost",
       "earned"},
      {"--tier", "weak, normal, strong, or mixed: each in turn", "mixed"},
      JobsOption()},
     RunLevels}};

}  // namespace
}  // namespace zestora
