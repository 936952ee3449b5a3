/*
 * Moves its own node to a place in the world and shows a tapping PointingHand there. Awake notes
 * the node's scale, and Init restores it each time, whatever has changed it since.
 */
#include "tutorials/overlay/InstructionController.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "tutorials/overlay/PointingHand.h"

namespace zestora {
namespace {

constexpr float kDepth = -0.5f;

}  // namespace

void InstructionController::Awake() {
    originScale = GetNode().scale;
    hand = &GetNode().Make<PointingHand>("Hand");
    hand->GetNode().SetActive(false);
}

void InstructionController::Init(float x, float y, std::string_view animName) {
    GetNode().SetWorldPosition({x, y, kDepth});
    GetNode().scale = originScale;
    handState = HandState::TurnOn;
    hand->GetNode().SetActive(true);
    // Any name but kDoubleTap plays the single tap.
    hand->Play(animName == kDoubleTap ? 2 : 1);
}

void InstructionController::TurnOff() {
    handState = HandState::TurnOff;
    GetNode().SetParent(Scenes::ActiveRoot(), true);
    hand->GetNode().SetActive(false);
}

}  // namespace zestora
