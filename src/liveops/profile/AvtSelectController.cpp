/*
 * Shows the player's portrait and name on a button and opens the profile panel on a tap. Awake
 * builds the button and draws it once; after that, the panel's onChanged signal brings a redraw
 * and its onClosed signal clears the dot.
 */
#include "liveops/profile/AvtSelectController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "liveops/profile/AvtSelectPanelController.h"
#include "liveops/profile/PlayerProfile.h"
#include "liveops/profile/Portrait.h"

namespace zestora {

void AvtSelectController::Awake() {
    button = &Kit::BlankButton(GetNode(), "Profile", {}, {124, 124}, [this] { OnclickAvt(); });
    portrait = &button->Face().AddChild("Portrait", {0, 2});
    UpdateAvtTopBar();
}

// Whatever was done in the menu reaches the cloud when the player leaves it.
void AvtSelectController::OnDisable() {
    // The check tells leaving the scene from a mere hiding of the node, which saves nothing.
    if (SceneController::Instance().IsChanging()) DataController::Instance().SaveData(true);
}

void AvtSelectController::CheckNoti(bool isShown) { button->SetDot(isShown); }

void AvtSelectController::UpdateAvtTopBar() {
    DrawPortrait(*portrait, 146);
    const std::string name = PlayerProfile::Name();
    button->SetCaption(name.empty() ? Tr("profile_enter_name") : Phrase(name));
}

void AvtSelectController::OnclickAvt() {
    // A second tap while the panel is open must not stack another one on it.
    if (Find<AvtSelectPanelController>()) return;
    DataController::Instance().CheckCountFrame();
    auto& panel = SpawnPanel<AvtSelectPanelController>();
    panel.onChanged.Connect(*this, [this] { UpdateAvtTopBar(); });
    panel.onClosed.Connect(*this, [this] { CheckNoti(false); });
}

}  // namespace zestora
