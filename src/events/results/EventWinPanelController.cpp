/*
 * Records the win of an event level, then builds the panel that celebrates it. The win is written
 * to both the level data and the event data before any of the layout is made. The Continue button
 * and OnHide both lead to the main menu scene.
 */
#include "events/results/EventWinPanelController.h"

#include "engine/anim/Rig.h"
#include "events/data/EventDataController.h"
#include "events/results/EventProgress.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"

namespace zestora {

void EventWinPanelController::Init() {
    auto& levels = LevelDataController::Instance();
    const LevelData& level = *levels.currentLevel;
    levels.RecordWin(level, 0);
    // This has to precede AddEventProgress, which reads the state back; otherwise the level just
    // won would not be drawn as passed.
    EventDataController::Instance().SetLevelState(level.chapter, level.id, 1);

    Node& body = FrameWithoutClose(Tr("win_title"), kEventResultSize, Kit::Tone::Green);
    body.AddChild("Trophy", {-505, -250}).Add<Rig>("level/trophy").Play("loop_1card");
    AddEventProgress(body, level, Tr("event_level_won", level.id));
    Kit::TextButton(body, "Continue", Kit::Tone::Green, Tr("continue"), kEventResultButtons,
                    [this] { OnWinEventContinue(); }, {400, 116})
        .SetPulsing(true);
    Kit::Confetti();
}

void EventWinPanelController::OnWinEventContinue() { SceneController::Instance().LoadScene(kMainMenuScene, true); }

}  // namespace zestora
