/*
 * Cycles the plane's rig through three timed clips of 5, 12 and 7 seconds. Update moves on only
 * while the far end is in view. OnScrollValueChange decides that and restarts the current phase's
 * time, so the next clip waits until the street has been at rest.
 */
#include "menu/street/AirPlaneAnimationController.h"

#include <array>

#include "engine/anim/Rig.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

struct Phase {
    const char* clip;
    double seconds;
};
constexpr std::array<Phase, 3> kPhases{{{"idle", 5}, {"on", 12}, {"off", 7}}};
constexpr float kInViewFrom = 0.6f;

}  // namespace

void AirPlaneAnimationController::Awake() {
    rig = &GetNode().Add<Rig>("menu/plane");
    PlayAnimation(0);
}

void AirPlaneAnimationController::Update() {
    if (isVisible && Time::Now() - timeStamp > kPhases[currentAnim].seconds) {
        // The remainder leads from the last phase back to hovering: (2 + 1) % 3 is 0.
        PlayAnimation((currentAnim + 1) % kPhases.size());
    }
}

void AirPlaneAnimationController::PlayAnimation(std::size_t next) {
    currentAnim = next;
    timeStamp = Time::Now();
    // Hovering loops, so that the plane never hangs still in the air.
    rig->Play(kPhases[next].clip, next == 0);
}

void AirPlaneAnimationController::OnScrollValueChange(float value) {
    isVisible = value > kInViewFrom;
    if (isVisible) timeStamp = Time::Now();
}

void AirPlaneAnimationController::Pause() { rig->timeScale = 0; }

void AirPlaneAnimationController::Resume() { rig->timeScale = 1; }

}  // namespace zestora
