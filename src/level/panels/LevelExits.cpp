/*
 * Leads out of an ended level, either to the main menu by way of the ad service or back into the
 * active scene for one energy.
 */
#include "level/panels/LevelExits.h"

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/DataController.h"
#include "foundation/ports/EnergyShop.h"
#include "foundation/shell/SceneController.h"
#include "level/loop/GameController.h"
#include "store/ads/AdsController.h"

namespace zestora {

void LeaveForMainMenu(InterstitialTrigger trigger) {
    const LevelData& level = GameController::Instance().Level();
    // The scene change travels as a callback, so the menu loads when the ad service runs it and
    // not before.
    AdsController::Instance().ShowInterstitialIfDue(
        level.chapter, level.id, trigger, [] { SceneController::Instance().LoadScene(kMainMenuScene, true); });
}

bool ReplayLevel() {
    DataController& data = DataController::Instance();
    if (!data.IsUnlimitedEnergy()) {
        if (data.Energy() <= 0) {
            // No energy has been spent on this path, and false tells the caller that the player is
            // still in the level.
            if (auto* shop = Find<EnergyShop>()) shop->OpenEnergyPanel({});
            return false;
        }
        data.SetEnergy(data.Energy() - 1);
    }
    SceneController::Instance().LoadScene(std::string(Scenes::ActiveName()), true);
    return true;
}

}  // namespace zestora
