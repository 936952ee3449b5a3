// The document "player_classify_data": where the player classes begin, and how many ads each class sees.
#pragma once

#include <string>
#include <vector>

namespace zestora {

class RecordIo;

constexpr int kPlayerClassCount = 6;

// The rationing of one rewarded-video placement.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    int adsCooldown = 1800;  // seconds

    void Fields(RecordIo& io);
};

struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void Fields(RecordIo& io);
};

// When an interstitial may be shown.
struct AdsFullCondition {
    int Chap = 0;  // none in a chapter up to Chap below level Level
    int Level = 0;
    int PauseCount = 0;  // events that pass without one; -1 for never at a pause
    int FailCount = 0;
    int WinCount = 0;
    int TimeCheck = 0;  // seconds since the last one

    void Fields(RecordIo& io);
};

struct PlayerClassifyData {
    std::vector<float> moneyThresholds{5.99f, 19.99f};  // classes 4 and 5
    std::vector<int> keyThresholds{15, 30};             // classes 1 and 2
    std::vector<AdsSettings> adsSettingsCollection;     // one per class
    std::vector<AdsFullCondition> adsFullConditions;
    float winCoinCoefficient = 0.5f;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
