/*
 * Turns a restaurant's plan into levels and prices by having a bot play them. The constructor
 * reads the inputs, designs the levels and lays drafts over the assets; Run then prices the
 * upgrades from quick estimates and tunes the levels one by one. Each tuned level joins `levels`,
 * from which the upgrades owned at the next are worked out. Columns are tuned in worker processes,
 * while totals and faults are kept here. Write saves the result, so it belongs after Run.
 */
#include "playtest/balance/Balancer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Resources.h"
#include "foundation/config/AppConfig.h"
#include "foundation/data/TimeStamps.h"
#include "playtest/Workers.h"
#include "playtest/balance/Tables.h"
#include "stations/kitchen/KitchenCheck.h"
#include "stations/kitchen/KitchenFile.h"

namespace zestora {
namespace {

// Players earn more than the least that a win pays, so the whole path may cost somewhat more than that.
constexpr double kPathCostOverKeyGold = 1.1;
constexpr double kMostBareWins = 0.38;  // of the late columns
constexpr int kLevelTableDepth = 1;
constexpr int kConfigDepth = 2;

// A column whose bare kitchen was not tried or broke the condition has a gain of 0, and as
// objectives are at least 1 it never counts as a win.
int BareWins(const std::vector<TunedColumn>& columns) {
    return static_cast<int>(
        std::ranges::count_if(columns, [](const auto& each) { return each.bareGain >= each.objective; }));
}

// Each win asks for more than the one before, as far as its margin allows.
void MakeRising(std::vector<TunedColumn>& columns, ObjectiveKind objective) {
    // Coins move in fives, so that raised objectives stay multiples of 5.
    const int step = objective == ObjectiveKind::Coins ? 5 : 1;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const int higher = columns[i - 1].objective + step;
        if (higher <= columns[i].ceiling) columns[i].objective = std::max(columns[i].objective, higher);
    }
    // Where a ceiling stopped the raise, the earlier wins come down instead. Coins of 50, 50, 70
    // with a second ceiling of 52 cannot become 50, 55, 70, so they end as 45, 50, 70. Lowering
    // cannot break a ceiling, but the floor of 1 can leave two wins equal.
    for (std::size_t i = columns.size() - 1; i > 0; --i) {
        columns[i - 1].objective = std::max(1, std::min(columns[i - 1].objective, columns[i].objective - step));
    }
}

// The names are picked by the enums' values, so both lists must keep the enums' order.
std::string Describe(const LevelDesign& design, const std::vector<TunedColumn>& columns) {
    constexpr const char* kObjectives[] = {"", "coins", "hearts", "dishes"};
    constexpr const char* kConditions[] = {"", "noBurn", "noToss", "noUnserved"};
    std::string line =
        fmt::format("{:2} key {} {:6}", design.id, design.key, kObjectives[static_cast<int>(design.objective)]);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TunedColumn& column = columns[i];
        line += fmt::format(" | {:3}/{:<3} in {:3}{} every {:2}s {:10}", column.objective, column.botGain, column.limit,
                            design.limit == LimitKind::Seconds ? 's' : 'c', column.interval,
                            kConditions[static_cast<int>(design.columns[i].condition)]);
    }
    return line;
}

}  // namespace

// Read must come first: the drafts are made from its designs, and it must see the caller's assets
// without them.
Balancer::Balancer(DriverOptions common, int chapter, int jobCount) : options(std::move(common)), jobs(jobCount) {
    Read(chapter);
    // The game is played over drafts, so that the last result has no say in this one.
    std::vector<LevelData> table;
    for (const LevelDesign& design : designs) table.push_back(DraftLevel(design));
    WriteTable(drafts.Path() / LevelsPath(chapter), ToJson(table), kLevelTableDepth);
    options.extraAssets.insert(options.extraAssets.begin(), drafts.Path());
}

void Balancer::Read(int chapter) {
    // This game ends with the function, because workers may only be forked while no game runs in
    // this process.
    const Driver game({.offline = true, .extraAssets = options.extraAssets});
    plan = ReadPackaged<Plan>(PlanPath(chapter));
    // Two steps up from the plan's file is the asset folder that Write saves into.
    assets = Resources::Locate(PlanPath(chapter))->parent_path().parent_path();
    restaurant = ReadPackaged<RestaurantData>(ConfigPath(chapter));
    const std::string kitchenPath = "kitchens/" + restaurant.sceneName + ".json";
    const KitchenData kitchen = ParseKitchen(ReadPackagedText(kitchenPath), kitchenPath);
    CheckConfiguration(kitchen, restaurant);
    const int extraJob = ReadPackaged<ExtraJobData>("config/extrajob_data.json").GetExtraJobId(chapter);
    CheckEconomy(extraJob);
    menu.emplace(kitchen, restaurant, plan);
    designs = DesignLevels(restaurant, plan, *menu, extraJob);
}

// What it finds joins the faults that Run returns, and does not stop the work. Event chapters are
// exempt, as they are from pricing.
void Balancer::CheckEconomy(int extraJob) {
    if (IsEventChapter(restaurant.id)) return;
    if (extraJob > restaurant.LevelCount()) faults.push_back("extrajob_data.json names none of its levels");
    for (const auto& times : {restaurant.machineDeliveredTime, restaurant.ingredientDeliveredTime}) {
        if (std::ranges::max(times) >= kSecondsPerHour) faults.push_back("a delivery takes an hour or more");
    }
}

// Meant to be called once for each Balancer, since levels, counts and faults add up across calls.
std::vector<std::string> Balancer::Run(std::ostream& progress) {
    if (!IsEventChapter(restaurant.id)) PriceUpgrades();
    // What a level pays decides the kitchen of the next, so they are taken in order.
    for (const LevelDesign& design : designs) AddLevel(design, progress);
    // Half is already too many: of 30 late columns, 15 bare wins are a fault and 14 are not.
    if (lateColumns > 0 && 2 * lateBareWins >= lateColumns) {
        faults.push_back(fmt::format("a kitchen with no upgrade wins {} of the last {} columns: let upgrades give more",
                                     lateBareWins, lateColumns));
    }
    return faults;
}

// Prices depend on what the levels pay, and the upgrades owned depend on prices. To break the
// circle, each level is estimated with the upgrades due before it instead of those owned, which
// also lets all levels run in parallel. It must run before AddLevel, which works out the owned
// upgrades from this restaurant.
void Balancer::PriceUpgrades() {
    const auto estimate = [&](int i) {
        return ColumnTuner(options, restaurant, *menu, designs[i], 0, DueBefore(restaurant, designs[i].id)).Estimate();
    };
    const auto name = [&](int i) { return ColumnName(restaurant.id, designs[i].id, 0); };
    const Columns estimates = InParallel(restaurant.LevelCount(), jobs, estimate, name);
    int gold = 0;
    for (const LevelDesign& design : designs) {
        LevelData level = DraftLevel(design);
        // Only the first column is estimated, and its objective stands for all columns of the
        // level.
        std::ranges::fill(level.objective, estimates[design.id - 1].objective);
        gold += KeyGold(level);
    }
    // Levels that pay 2000 in all give a path of about 2200.
    SetPrices(restaurant, static_cast<int>(gold * kPathCostOverKeyGold), plan.prices);
}

// The design is a copy, so a switch to coins below changes this level alone and leaves `designs`
// as it was.
void Balancer::AddLevel(LevelDesign design, std::ostream& progress) {
    const Upgrades upgrades = OwnedUpgrades(restaurant, levels);
    Columns columns = TuneColumns(design, upgrades);
    if (CallsForUpgrades(restaurant, design.id)) {
        // This level's columns are counted before the test, which then adds as many again as
        // slack. With three columns to a level, the first late level may have 0.38 * 6 = 2.28 bare
        // wins, so two pass and three are too many.
        lateColumns += LevelData::kColumns;
        // Where speed alone does not tell the kitchens apart, the price of the dishes does.
        const bool isTooKind = lateBareWins + BareWins(columns) > kMostBareWins * (lateColumns + LevelData::kColumns);
        // An objective fixed by the plan is kept however kind the level is. After a switch the new
        // columns are taken as they come, without a second test.
        if (isTooKind && design.objective != ObjectiveKind::Coins && !design.isObjectiveSet) {
            design.objective = ObjectiveKind::Coins;
            columns = TuneColumns(design, upgrades);
        }
        lateBareWins += BareWins(columns);
    }
    LevelData& level = levels.emplace_back(DraftLevel(design));
    for (int column = 0; column < LevelData::kColumns; ++column) {
        SetColumn(level, column, columns[column]);
        // A column with a fault still goes into the level with the numbers it reached.
        if (columns[column].fault.empty()) continue;
        faults.push_back(ColumnName(restaurant.id, design.id, column) + ": " + columns[column].fault);
    }
    progress << fmt::format("{} | {:2} upgrades  {}", Describe(design, columns), upgrades.size(),
                            menu->NewAt(design.id))
             << std::endl;
}

// Each column is tuned in a process of its own, so only the returned TunedColumn gets back here.
// The columns know nothing of each other until MakeRising puts their objectives in order.
Balancer::Columns Balancer::TuneColumns(const LevelDesign& design, const Upgrades& upgrades) const {
    const auto tune = [&](int column) {
        return ColumnTuner(options, restaurant, *menu, design, column, upgrades).Tune();
    };
    const auto name = [&](int column) { return ColumnName(restaurant.id, design.id, column); };
    Columns columns = InParallel(LevelData::kColumns, jobs, tune, name);
    MakeRising(columns, design.objective);
    return columns;
}

void Balancer::Write() const {
    WriteTable(assets / LevelsPath(restaurant.id), ToJson(levels), kLevelTableDepth);
    // Only PriceUpgrades changes the configuration, and it is skipped for event chapters.
    if (!IsEventChapter(restaurant.id))
        WriteTable(assets / ConfigPath(restaurant.id), ToJson(restaurant), kConfigDepth);
}

}  // namespace zestora
