/*
 * Runs the cycle of a station that cooks a whole batch for its own plates. A tap, a holder or a
 * free plate starts the filling, OnCooked decides when the batch is handed out, and FinishBatch
 * fills the plates and clears the station for the next round. The traits given to the constructor
 * choose the branch at each of these steps.
 */
#include "stations/machines/BatchMachine.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/base/MachineClockController.h"
#include "stations/base/ShowFirst.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr float kHandOutPause = 0.1f;
constexpr int kStirredCurryPot = 740;  // the one pot that keeps moving for as long as it cooks
constexpr int kBrothPot = 1460;        // the one soup pot that leaves the worktop while it is locked

}  // namespace

BatchMachine::BatchMachine(Traits differences) : traits(differences) { playsProcessSfx = traits.playsProcessSfx; }

void BatchMachine::Start() {
    Machine::Start();
    isMachineUnlock = IsMachineUnlocked(id, isEvent);
    if (traits.showsPlates == ShowsPlates::ByUnitCount) ShowFirst(plates, OwnedUnits(id, isEvent));
    if (traits.showsPlates == ShowsPlates::ByMachineLevel) ShowFirst(plates, Store().GetMachineLevel(id));
    if (traits.starts == Starts::ByItself) FillOnNextFrame();
}

void BatchMachine::OnSelect() {
    if (!isPlaying || !isMachineUnlock) return;
    // Without a free plate the batch would have nowhere to go, so the tap does nothing.
    if (traits.starts == Starts::OnTapWithFreePlate && !FirstFreePlate()) return;
    PlayTapPulse(GetNode());
    FillIngredent();
}

// Repeats the test while the station stands by, so a self-starting station resumes once a plate is
// emptied.
void BatchMachine::WhileStandby() {
    if (traits.starts == Starts::ByItself && FirstFreePlate()) FillIngredent();
}

void BatchMachine::OnCooked() {
    activeClock->HideClock(false);
    Show(MachineStates::Completed);
    switch (traits.handsOut) {
        case HandsOut::AfterPause: timeRemain = kHandOutPause; break;
        case HandsOut::OnNextFrame: PlaySfx(KitchenSfx::kComplete); break;
        case HandsOut::AtOnce: FinishBatch(); break;
    }
}

// After a pause of 0.1 seconds and with frames of 0.04, timeRemain goes 0.06, 0.02, -0.02, so the
// third call hands the food out.
void BatchMachine::WhileCompleted() {
    timeRemain -= Time::Delta();
    if (timeRemain <= 0) FinishBatch();
}

// The portions must be on the plates before Clear empties the station.
void BatchMachine::FinishBatch() {
    PlaySfx(KitchenSfx::kComplete);
    HandOut();
    Clear();
}

void BatchMachine::HandOut() { StoreOnEveryPlate(); }

void CurryMachine::Start() {
    BatchMachine::Start();
    animationController->loopsBodyWhileCooking = id == kStirredCurryPot;
    animationController->pausesBody = false;
}

void SoupMachine::Start() {
    BatchMachine::Start();
    // The base Start has to run first, because it sets isMachineUnlock.
    if (id == kBrothPot && !isMachineUnlock) GetNode().SetActive(false);
}

void KachangMachine::Start() {
    BatchMachine::Start();
    animationController->loopsBodyWhileCooking = false;
    animationController->pausesBody = false;
}

}  // namespace zestora
