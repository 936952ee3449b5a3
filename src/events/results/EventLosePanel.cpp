/*
 * Builds the panel of a lost event level from a figure, the progress of the level's group and two
 * buttons. Init needs currentLevel to be set, as it is dereferenced unchecked. The Continue button
 * and OnHide share one exit to the main menu.
 */
#include "events/results/EventLosePanel.h"

#include "engine/anim/Rig.h"
#include "events/results/EventProgress.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"

namespace zestora {

void EventLosePanel::Init() {
    Node& body = FrameWithoutClose(Tr("lose_title"), kEventResultSize, Kit::Tone::Purple);
    body.AddChild("SadEgg", {-535, -120}).Scaled(0.85f).Add<Rig>("level/sad_egg").Play("loop");
    AddEventProgress(body, *LevelDataController::Instance().currentLevel, Tr("event_level_lost"));

    const Vec2 size{360, 116};
    Node& buttons = Kit::Row(body, kEventResultButtons, 28);
    Kit::TextButton(
        buttons, "Continue", Kit::Tone::Orange, Tr("continue"), {}, [this] { OnLoseEventContinue(); }, size);
    Kit::TextButton(
        buttons, "Replay", Kit::Tone::Green, Tr("lose_replay"), {}, [this] { OnClickReplay(); }, size)
        .SetIcon("icons/energy")
        .SetPulsing(true);
}

void EventLosePanel::OnLoseEventContinue() {
    // The exchange sets the flag and yields its old value, so a second call, such as OnHide after
    // the button, does not load the scene again.
    if (!std::exchange(isLeaving, true)) SceneController::Instance().LoadScene(kMainMenuScene, true);
}

}  // namespace zestora
