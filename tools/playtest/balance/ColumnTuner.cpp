/*
 * Searches for a column's numbers by playing the level again and again. FindPace sets a first
 * interval, patience and wave from one rush; Tune then alternates between test runs and Relax
 * until both the model player and the yardstick bot are comfortable, and only then derives the
 * objective from their gains. `wanted` holds the design's wishes, which may be softened on the
 * way, and `tuned` the current answer, which Play copies into the level before each run.
 */
#include "playtest/balance/ColumnTuner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr int kModelRuns = 5;
constexpr int kYardstickRuns = 15;
constexpr int kMostRelaxations = 10;

constexpr int kRushCustomers = 10;
constexpr int kRushPatience = 600;
constexpr double kFirstArrivalSeconds = 3;
constexpr int kShortestInterval = 3;
constexpr int kLongestInterval = 8;  // beyond it the customers order less, so that the counter does not stand empty
constexpr int kFewestCustomers = 6;
constexpr int kMorePatience = 3;
constexpr int kRelaxationsOfPatienceAlone = 2;
constexpr int kMoreSeconds = 10;
constexpr int kMostSeconds = 145;

// The yardstick's worst gain times this is the ceiling of the objective.
constexpr double kYardstickMargin = 0.88;
constexpr double kMostOfModel = 0.96;
constexpr double kOverBareKitchen = 1.06;
constexpr double kMostUnserved = 0.1;
constexpr double kFewestHearts = 0.6;
constexpr float kPatienceToSpare = 0.25f;
constexpr int kCoinStep = 5;

}  // namespace

// The column travels from the worker process to the parent as JSON through this list, so a field
// left out here would come back with its default value.
void TunedColumn::Fields(RecordIo& io) {
    io("objective", objective);
    io("limit", limit);
    io("interval", interval);
    io("patience", patience);
    io("customers", wave.customers);
    io("percents", wave.percents);
    io("ceiling", ceiling);
    io("modelGain", modelGain);
    io("botGain", botGain);
    io("bareGain", bareGain);
    io("fault", fault);
}

LevelData DraftLevel(const LevelDesign& design) {
    // The waves are placeholders that SetColumn overwrites.
    LevelData level{.chapter = design.chapter, .id = design.id, .key = design.key};
    // Only a level with two sets of waves lets a tutorial's own customers stand in for its last.
    level.waves.assign(LevelData::kColumns * (design.isTutorial ? 2 : 1), "1");
    level.foodSpawnPercents.resize(LevelData::kColumns);
    for (int column = 0; column < LevelData::kColumns; ++column) {
        level.objectiveType[column] = design.objective;
        level.limitType[column] = design.limit;
        level.conditionType[column] = design.columns[column].condition;
        level.experiences[column] = design.columns[column].experience;
        level.customerSpeed[column] = 4.f + 0.25f * static_cast<float>(column);
    }
    return level;
}

void SetColumn(LevelData& level, int column, const TunedColumn& tuned) {
    level.objective[column] = tuned.objective;
    level.limit[column] = tuned.limit;
    level.customerIntervals[column] = tuned.interval;
    level.customerWaitTime[column] = tuned.patience;
    level.foodSpawnPercents[column] = tuned.wave.percents;
    // A tutorial has a second set of waves after the first, and both get the same customers: with
    // three columns, column 1 fills waves 1 and 4.
    for (std::size_t i = column; i < level.waves.size(); i += LevelData::kColumns)
        level.waves[i] = tuned.wave.customers;
}

// The restaurant, menu and design are held by reference and must outlive the tuner. `wanted` is a
// copy because tuning changes it, and it relies on `design` and `column` being declared before it.
ColumnTuner::ColumnTuner(const DriverOptions& common, const RestaurantData& restaurantData, const Menu& dishes,
                         const LevelDesign& levelDesign, int columnIndex, Upgrades owned)
    : restaurant(restaurantData),
      menu(dishes),
      design(levelDesign),
      column(columnIndex),
      upgrades(std::move(owned)),
      wanted(design.columns[column]),
      trials(common, restaurant, design.id, column),
      level(DraftLevel(design)) {}

TunedColumn ColumnTuner::Estimate() {
    FindPace();
    SuitsModel(1);
    // The yardstick does not play here. Left at 0, the ceiling would press every objective down to
    // 1.
    tuned.ceiling = tuned.modelGain;
    SetObjective();
    return tuned;
}

TunedColumn ColumnTuner::Tune() {
    FindPace();
    // The yardstick's runs start only once the model player is content, and any relaxation sends
    // both back to the start. After ten relaxations a further failure is recorded as a fault, yet
    // the column still gets an objective from the latest gains.
    for (int relaxations = 0; !SuitsModel(kModelRuns) || !SuitsYardstick(); ++relaxations) {
        if (relaxations == kMostRelaxations) {
            tuned.fault = "the bot cannot keep up at any pace";
            break;
        }
        Relax(relaxations);
    }
    SetObjective();
    if (CallsForUpgrades(restaurant, design.id)) OutrunBareKitchen();
    return tuned;
}

// A rush of endlessly patient customers shows how long the model player needs for each.
void ColumnTuner::FindPace() {
    // A copy, so that the rush's limit, patience and missing condition do not leak into the level
    // being tuned.
    LevelData rush = level;
    rush.limitType[column] = LimitKind::Customers;
    rush.conditionType[column] = ConditionKind::None;
    SetColumn(rush, column, {.limit = kRushCustomers, .patience = kRushPatience, .wave = MakeWave(kRushCustomers)});
    const LevelOutcome outcome = trials.Play(rush, upgrades, PlayerTier::Strong, ModelPace());
    if (!outcome.hasEnded)
        throw std::runtime_error("the bot cannot make one of the dishes: " + MakeWave(kRushCustomers).percents);

    // With 63 seconds for the ten customers, each needs 6. At difficulty 0 that is divided by 0.85
    // and rounds to an interval of 7, which leaves slack; at difficulty 1 it is divided by 1.05
    // and rounds to 6, just behind the player's 5.7.
    double interval = (outcome.seconds - kFirstArrivalSeconds) / kRushCustomers / ByDifficulty(0.85, 1.05);
    if (interval > kLongestInterval) {
        // Time is taken to grow with the dishes: 2 dishes at an interval of 10 become 1.6 at 8. No
        // customer orders less than one dish on average, so the interval can still end above 8.
        // std::exchange stores the new number and gives the old one for the ratio.
        const double fewer = std::max(1.0, wanted.dishesEach * kLongestInterval / interval);
        interval *= fewer / std::exchange(wanted.dishesEach, fewer);
    }
    tuned.interval = std::max<int>(kShortestInterval, std::lround(interval));
    tuned.patience = static_cast<int>(std::lround(ByDifficulty(42, 28)));
    FillLevel();
}

void ColumnTuner::FillLevel() {
    // Rounded up, so that the wave lasts as long as the wanted time: 65 seconds at an interval of
    // 7 need 10 customers.
    const int customers = std::max(kFewestCustomers, (wanted.seconds + tuned.interval - 1) / tuned.interval);
    tuned.limit = design.limit == LimitKind::Customers ? customers : wanted.seconds;
    tuned.wave = MakeWave(customers);
}

// Patience is given first. A slower pace comes with more time, so that the level does not shrink.
void ColumnTuner::Relax(int timesBefore) {
    tuned.patience += kMorePatience;
    // Patience is not part of the wave, so there is nothing to refill yet.
    if (timesBefore < kRelaxationsOfPatienceAlone) return;
    wanted.seconds = std::min(kMostSeconds, wanted.seconds + kMoreSeconds);
    // The interval grows to 8 first. Then orders shrink by an eighth each time, such as from 2
    // dishes to 1.75, and once they are down to one dish the interval grows again.
    if (tuned.interval < kLongestInterval || wanted.dishesEach <= 1) {
        ++tuned.interval;
    } else {
        wanted.dishesEach = std::max(1.0, wanted.dishesEach * (kLongestInterval - 1) / kLongestInterval);
    }
    FillLevel();
}

bool ColumnTuner::SuitsModel(int runs) {
    int total = 0;
    for (int run = 1; run <= runs; ++run) {
        const LevelOutcome outcome = Play(upgrades, PlayerTier::Strong, ModelPace());
        total += outcome.gain;
        // The mean of the runs so far, updated before the test, so that a column given up early
        // still has a gain to set its objective by.
        tuned.modelGain = total / run;
        if (!IsComfortable(outcome)) return false;
    }
    return true;
}

bool ColumnTuner::SuitsYardstick() {
    // Starts at the top so that the first run replaces it. A worst gain of 120 gives a ceiling of
    // 105.
    tuned.botGain = INT_MAX;
    for (int run = 0; run < kYardstickRuns; ++run) {
        const LevelOutcome outcome = Play(upgrades, PlayerTier::Strong);
        tuned.botGain = std::min(tuned.botGain, outcome.gain);
        tuned.ceiling = static_cast<int>(tuned.botGain * kYardstickMargin);
        if (!IsComfortable(outcome)) return false;
    }
    return true;
}

bool ColumnTuner::IsComfortable(const LevelOutcome& outcome) const {
    if (!outcome.hasEnded || !outcome.keptCondition || outcome.seconds > kLongestLevelSeconds) return false;
    // Under this condition a single customer lost ends the win, so keeping it by a hair is not
    // enough.
    if (wanted.condition == ConditionKind::NoUnserved && outcome.lowestPatience < kPatienceToSpare) return false;
    if (design.objective == ObjectiveKind::Hearts && outcome.gain < kFewestHearts * outcome.customers) return false;
    // Of ten customers one may go unserved, of nine none.
    return outcome.unserved <= kMostUnserved * outcome.customers;
}

void ColumnTuner::SetObjective() {
    const int step = design.objective == ObjectiveKind::Coins ? kCoinStep : 1;
    const int share = static_cast<int>(tuned.modelGain * ByDifficulty(0.68, 0.92));
    // Rounded down to a whole step, but at least 1. A coin share of 162 under a ceiling of 158
    // gives 155.
    tuned.objective = std::max(1, std::min(share, tuned.ceiling) / step * step);
}

// Raises the objective above what a kitchen with no upgrade gains, if the model player still reaches that.
void ColumnTuner::OutrunBareKitchen() {
    const LevelOutcome bare = Play({}, PlayerTier::Normal);
    // Kept even when the objective cannot be raised, because the Balancer counts bare wins from
    // it.
    tuned.bareGain = bare.keptCondition ? bare.gain : 0;
    const int step = design.objective == ObjectiveKind::Coins ? kCoinStep : 1;
    // The next whole step above the bare gain plus 6 percent: 102 coins become 108, then 110. If
    // that is over the yardstick's ceiling or 96 percent of the model's gain, the objective stays
    // as it is.
    const int beyond = (static_cast<int>(tuned.bareGain * kOverBareKitchen) / step + 1) * step;
    if (beyond <= std::min<double>(tuned.ceiling, tuned.modelGain * kMostOfModel)) {
        tuned.objective = std::max(tuned.objective, beyond);
    }
}

LevelOutcome ColumnTuner::Play(const Upgrades& kitchen, PlayerTier tier, const Pace& pace) {
    SetColumn(level, column, tuned);
    return trials.Play(level, kitchen, tier, pace);
}

Wave ColumnTuner::MakeWave(int customers) const {
    // The seed depends on the level and column alone, so relaxing does not change it. With three
    // columns, chapter 2, level 7, column 1 gives 207 * 3 + 1 = 622.
    const unsigned seed = (design.chapter * 100 + design.id) * LevelData::kColumns + column;
    return menu.MakeWave(design.id, customers, wanted.dishesEach, seed);
}

double ColumnTuner::ByDifficulty(double easiest, double hardest) const {
    return std::lerp(easiest, hardest, wanted.difficulty);
}

Pace ColumnTuner::ModelPace() const { return {ByDifficulty(1.0, 0.48), ByDifficulty(0.8, 0.35)}; }

}  // namespace zestora
