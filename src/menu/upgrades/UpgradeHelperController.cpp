/*
 * Builds the hint and sends the player on, either to an upgrade tab or to the level. Both handlers
 * look up their destination before closing the hint, and go on only if Close succeeds and the
 * destination was found.
 */
#include "menu/upgrades/UpgradeHelperController.h"

#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/levels/LevelSelectHelper.h"
#include "menu/levels/LevelSelectorController.h"

namespace zestora {

void UpgradeHelperController::Build() {
    Node& body = FrameWithoutClose(Tr("upgrade_hint_title"), {940, 700});
    Kit::Showcase(body, "detail/tab_machines", {0, 130}, 230);
    Kit::Bob(Kit::Icon(body, "icons/upgrade", {150, 160}, 110).GetNode(), 8, 0.9f);
    Kit::Label(body, Tr("upgrade_hint_description"), {0, -70}, {800, 120});
    Kit::TextButton(body, "PlayAnyway", Kit::Tone::Blue, Tr("play"), {-190, -222}, [this] { OnClickContinue(); });
    Kit::TextButton(body, "GoToUpgrades", Kit::Tone::Green, Tr("upgrade"), {190, -222}, [this] { OnClickUpgrade(); });
}

void UpgradeHelperController::OnClickUpgrade() {
    auto* detail = Find<DetailPanelController>();
    // Close is evaluated first, so the hint is closed even if there is no detail panel to lead to.
    if (!Close() || !detail) return;
    // Machines come first: the ingredient tab opens only when no machine can be upgraded.
    if (LevelSelectHelper::CanUpgradeMachine()) {
        detail->OnClickMachineUpgrade();
    } else {
        detail->OnClickIngredientUpgrade();
    }
}

void UpgradeHelperController::OnClickContinue() {
    auto* map = Find<LevelSelectorController>();
    if (Close() && map) map->OnClickPlay();
}

}  // namespace zestora
