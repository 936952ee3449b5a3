// One level's rules. Each array holds three difficulty columns; the queries pick the column by how often the main
// save has won the level.
#pragma once

#include <string>
#include <vector>

#include "foundation/config/LevelRules.h"

namespace zestora {

class RecordIo;

struct LevelData {
    static constexpr int kColumns = 3;

    int chapter = 1;
    int id = 1;
    int key = 1;  // the win that grants the level's key
    std::vector<ObjectiveKind> objectiveType = std::vector(kColumns, ObjectiveKind::Coins);
    std::vector<int> objective{10, 10, 10};
    std::vector<LimitKind> limitType = std::vector(kColumns, LimitKind::Seconds);
    std::vector<int> limit{10, 10, 10};
    std::vector<ConditionKind> conditionType = std::vector(kColumns, ConditionKind::NoBurn);
    std::vector<int> experiences{50, 50, 50};
    std::vector<std::string> waves;  // three, or six when the level changes once the player has moved on
    std::vector<std::string> foodSpawnPercents;
    std::vector<float> customerSpeed{0, 0, 0};
    std::vector<int> customerIntervals{5, 5, 4};
    std::vector<int> customerWaitTime{30, 30, 30};

    int State() const;   // wins so far, 0 to 3
    int Column() const;  // 0 to 2
    bool IsKeyGranted() const { return State() >= key; }
    bool IsJustGrantKey() const { return State() == key; }

    ObjectiveKind ObjectiveType() const;
    int Objective() const;
    LimitKind LimitType() const;
    int Limit() const;
    ConditionKind ConditionType() const;
    int GetRewardExperience() const;
    std::string GetCurrentWave() const;
    std::string GetFoodSpawnPercent() const;
    float GetCustomerSpeed() const;
    int GetCustomerAppearInterval() const;
    int GetCustomerWaitTime() const;  // adjusted to the player tier

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
