// What the author of a restaurant decides about its levels (assets/plans/restaurant_<n>.json, described in
// docs/restaurants.md). Whatever it leaves out, the balancer chooses.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/LevelRules.h"

namespace zestora {

class RecordIo;

struct LevelPlan {
    std::optional<int> key;
    std::optional<ObjectiveKind> objective;
    std::optional<LimitKind> limit;
    std::optional<ConditionKind> condition;  // of the first win
    std::optional<double> difficulty;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct Plan {
    std::vector<int> tutorials;
    std::map<std::string, int> enters;  // dishes held back beyond their ingredients' unlock, as "Toast+Jam"
    std::vector<double> difficulty;     // of the first level and of the last, from 0 to 1
    int conditionsFrom = 4;
    int secondWinsFrom = 4;
    std::map<std::string, int> prices;
    std::map<std::string, LevelPlan> levels;  // by level id

    LevelPlan Of(int levelId) const;

    void Fields(RecordIo& io);
    void Validate() const;
};

std::string PlanPath(int chapter);

}  // namespace zestora
