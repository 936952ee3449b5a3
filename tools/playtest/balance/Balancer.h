// Works out a restaurant's levels and upgrade prices from its plan. The same files and options give the same result.
#pragma once

#include <ostream>

#include "playtest/balance/ColumnTuner.h"
#include "playtest/balance/Plan.h"

namespace zestora {

class Balancer {
public:
    // Reads the restaurant's plan, configuration and kitchen, and throws when one of them is faulty.
    Balancer(DriverOptions common, int chapter, int jobCount);

    // Prints a line for each level as it is finished. Gives the rules that could not be met.
    std::vector<std::string> Run(std::ostream& progress);
    // The level file and the configuration, beside the plan's assets.
    void Write() const;

    const std::vector<LevelData>& Levels() const { return levels; }

private:
    using Columns = std::vector<TunedColumn>;

    void Read(int chapter);
    void CheckEconomy(int extraJob);
    void PriceUpgrades();
    void AddLevel(LevelDesign design, std::ostream& progress);
    Columns TuneColumns(const LevelDesign& design, const Upgrades& upgrades) const;

    DriverOptions options;
    const int jobs;
    TempDir drafts;
    std::filesystem::path assets;
    Plan plan;
    RestaurantData restaurant;
    std::optional<Menu> menu;
    std::vector<LevelDesign> designs;
    std::vector<LevelData> levels;
    std::vector<std::string> faults;
    int lateColumns = 0;
    int lateBareWins = 0;
};

}  // namespace zestora
