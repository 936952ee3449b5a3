// Finds the numbers of one column of a level by playing it.
//
// The column is fitted to a model player, who is the bot at a slower pace: the easier the column, the slower. Customers
// come about as fast as that player can serve them, and the objective is a share of what that player gains. The
// yardstick bot then has to beat the objective by a margin on every run.
#pragma once

#include "playtest/balance/LevelDesign.h"
#include "playtest/balance/Menu.h"
#include "playtest/balance/Trials.h"

namespace zestora {

struct TunedColumn {
    int objective = 1;
    int limit = 1;
    int interval = 1;
    int patience = 1;
    Wave wave;
    int ceiling = 0;  // the highest objective that leaves the yardstick its margin
    int modelGain = 0;
    int botGain = 0;   // its worst
    int bareGain = 0;  // with no upgrade, where that was tried; 0 when it broke the condition
    std::string fault;

    void Fields(RecordIo& io);
};

// The level with its kinds and experience, and any numbers at all.
LevelData DraftLevel(const LevelDesign& design);
void SetColumn(LevelData& level, int column, const TunedColumn& tuned);

class ColumnTuner {
public:
    ColumnTuner(const DriverOptions& common, const RestaurantData& restaurantData, const Menu& dishes,
                const LevelDesign& levelDesign, int columnIndex, Upgrades owned);

    // From two runs: enough to tell what the level will pay.
    TunedColumn Estimate();
    TunedColumn Tune();

private:
    void FindPace();
    void FillLevel();
    void Relax(int timesBefore);
    bool SuitsModel(int runs);
    bool SuitsYardstick();
    void SetObjective();
    void OutrunBareKitchen();
    bool IsComfortable(const LevelOutcome& outcome) const;
    LevelOutcome Play(const Upgrades& kitchen, PlayerTier tier, const Pace& pace = {});
    Wave MakeWave(int customers) const;
    double ByDifficulty(double easiest, double hardest) const;
    Pace ModelPace() const;

    const RestaurantData& restaurant;
    const Menu& menu;
    const LevelDesign& design;
    const int column;
    const Upgrades upgrades;
    ColumnDesign wanted;
    Trials trials;
    LevelData level;
    TunedColumn tuned;
};

}  // namespace zestora
