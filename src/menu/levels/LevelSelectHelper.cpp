/*
 * Decides which advice fits the player's means and opens it. CanUpgrade compares upgrade prices
 * with gold and rubies, ShouldUseBoost looks for the recommended booster in stock, and
 * OpenHelperPanel tries them in that order.
 */
#include "menu/levels/LevelSelectHelper.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "level/boosters/BoosterPopUps.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/upgrades/UpgradeHelperController.h"
#include "menu/upgrades/UpgradeItem.h"
#include "platform/Preferences.h"

namespace zestora::LevelSelectHelper {
namespace {

constexpr const char* kHelperTimeStampKey = "helper_timestamp";
constexpr int kFirstAdvisedAfterLevel = 7;

bool CanUpgrade(UpgradeKind kind) {
    auto& data = DataController::Instance();
    // No upgrade is advised until this level of the first restaurant has been won.
    if (data.GetLevelState(1, kFirstAdvisedAfterLevel) == 0) return false;
    // Widened before multiplying, so that many rubies cannot overflow an int.
    const long long means = data.Gold() + static_cast<long long>(kGoldPerRuby) * data.Ruby();
    // The price must be below the means, not equal: with means of 500, an item at 499 counts and
    // one at 500 does not.
    return std::ranges::any_of(UpgradeItems(kind), [means](const UpgradeItem& item) { return item.Price() < means; });
}

}  // namespace

bool CanUpgradeMachine() { return CanUpgrade(UpgradeKind::Machine); }

bool CanUpgradeIngredients() { return CanUpgrade(UpgradeKind::Ingredient); }

bool ShouldUseBoost() {
    const ItemType booster = LevelDataController::Instance().GetRecommendItemId();
    return booster != ItemType::None && DataController::Instance().GetItemQuantity(booster) > 0;
}

void OpenHelperPanel() {
    // Stamped before the choice, so the time is noted even when nothing opens.
    Preferences::Instance().SetFloat(kHelperTimeStampKey, static_cast<float>(UtcStamp()));
    if (CanUpgradeMachine() || CanUpgradeIngredients()) {
        SpawnPanel<UpgradeHelperController>();
    } else if (ShouldUseBoost()) {
        ItemHelperController::Spawn([] {
            // The map is looked up when the callback runs, and without one nothing is started.
            if (auto* map = Find<LevelSelectorController>()) map->OnClickPlay();
        });
    }
}

}  // namespace zestora::LevelSelectHelper
