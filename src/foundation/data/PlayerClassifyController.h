// Sorts the player in two ways. The class (0 to 5) follows money spent or, failing that, keys earned, and selects
// ads and offers. The tier follows the last level results and bends the difficulty from restaurant 2 on.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/LevelRules.h"
#include "foundation/config/PlayerClassifyData.h"

namespace zestora {

class PlayerClassifyController : public Component, public Singleton<PlayerClassifyController> {
public:
    int winCount = 0;  // in this run
    int loseCount = 0;

    // Reads the classification document, then starts the ad service.
    void LoadData();
    const PlayerClassifyData& Data() const { return playerClassifyData; }

    int GetPlayerClassifyLevel() const;
    AdsSettings GetAdsSettings() const;
    AdsFullCondition GetAdsFullCondition() const;
    float GetWinCoinCoefficient() const { return playerClassifyData.winCoinCoefficient; }

    // The money value: what the player has spent, decayed by the days played since.
    float MoneyValue() const;
    // For the store: adds the price to the money value and restarts its decay.
    void RecordPurchase(float price);

    // `isUseItem`: the player took a continue. Event levels are not to be recorded.
    void SaveGameResult(bool gameResult, bool isUseItem);
    PlayerTier GetPlayerTier() const;

private:
    void Start() override;
    void RefreshPlayerClassify();

    PlayerClassifyData playerClassifyData;
};

}  // namespace zestora
