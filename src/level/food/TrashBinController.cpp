/*
 * Plays the bin's reactions and tells the game about each tossed food, reporting a violation when
 * the level forbids tossing. A tap on the bin itself just animates it.
 */
#include "level/food/TrashBinController.h"

#include "engine/anim/Rig.h"
#include "engine/core/Time.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/shell/AudioController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr double kReportGapSeconds = 0.25;

}  // namespace

void TrashBinController::Awake() {
    // Counts as a report, so tosses in the first 0.25 seconds send none.
    tossTimeStamp = Time::Now();
    rig = &GetNode().Make<Rig>("Bin", "level/bin");
    GetNode().Add<TapArea>(Vec2{140, 160}).onDown = [this] {
        AudioController::Instance().PlaySfx("sfx/tick");
        rig->Play("tap", false);
    };
}

void TrashBinController::TossTrash(int foodId) {
    GameController& game = GameController::Instance();
    if (game.Goals().condition == ConditionKind::NoToss && game.isPlaying) ReportViolation();
    AudioController::Instance().PlaySfx("sfx/toss");
    game.OnPlayerThrowFood(foodId);
    rig->Play("on", false);
}

void TrashBinController::ReportViolation() {
    // The gap runs from the last report, not the last toss: of tosses at 10.0, 10.2 and 10.3, the
    // first and third are reported.
    if (Time::Now() - tossTimeStamp <= kReportGapSeconds) return;
    tossTimeStamp = Time::Now();
    SendMessage({ZestoraMessageType::OnConditionViolate, {ConditionKind::NoToss, GetNode().WorldPosition(), this}});
}

}  // namespace zestora
