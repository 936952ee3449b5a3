/*
 * Shows the range's key progress as a bar, and on Continue closes itself and selects the level
 * that the saved data names as the next one for a key.
 */
#include "menu/boxes/KeyPanelController.h"

#include "engine/anim/Rig.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "menu/levels/LevelMap.h"

namespace zestora {

KeyPanelController::KeyPanelController(LevelMap& map, LevelRange closedRange)
    : levelSelector(map), range(closedRange) {}

void KeyPanelController::Build() {
    Node& body = Frame(Tr("key_box_title"), {880, 780}, Kit::Tone::Purple);
    Kit::Rays(body, {0, 170}, 400, Kit::kYellow);
    body.AddChild("Chest", {0, 70}).Scaled(1.4f).Add<Rig>("detail/chest").Play("idle");
    Kit::Bar(body, {20, -6}, {480, 60}, Kit::Tone::Gold).SetProgress(range.keys, range.end);
    Kit::Sway(Kit::Icon(body, "icons/key", {-232, 0}, 116).GetNode(), 8);
    Kit::Label(body, Tr("key_box_description"), {0, -120}, {740, 120});
    Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), {0, -262}, [this] { OnClickContinue(); });
}

void KeyPanelController::OnClickContinue() {
    // A Close that returns false ends the click here. The map is held by a handle and tested,
    // since it may be gone by now.
    if (!Close() || !levelSelector) return;
    const int level = DataController::Instance().GetFocusKeyLevel(levelSelector->Chapter());
    // With no button for that level, the panel has simply closed.
    if (auto* button = levelSelector->GetLevelBtn(level)) button->OnSelectLevel();
}

}  // namespace zestora
