// Advice before a level: whether an upgrade is within reach, or a booster would help.
#pragma once

namespace zestora::LevelSelectHelper {

// Play never stops to give advice.
constexpr bool CanShowHelper() { return false; }

// Within reach of the player's gold and rubies together.
bool CanUpgradeMachine();
bool CanUpgradeIngredients();
bool ShouldUseBoost();
// Opens the upgrade hint, or else the recommended-booster pop-up, or nothing.
void OpenHelperPanel();

}  // namespace zestora::LevelSelectHelper
