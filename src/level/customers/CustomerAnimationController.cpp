/*
 * Gives a customer one of a fixed set of looks and voices and drives its clips.
 * UpdateWaitingAnimation turns the patience left into a mood, but acts only after OnCycleCompleted
 * has set isCompleted, which PlayAnimation clears again for the new clip. Awake creates the rig,
 * so it has to run before clips, face or scale are set.
 */
#include "level/customers/CustomerAnimationController.h"

#include <fmt/core.h>

#include <array>

#include "engine/anim/Rig.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundation/shell/AudioController.h"

namespace zestora {

struct CustomerLook {
    const char* skin;
    const char* voice;
    float height;
};

namespace {

constexpr auto kLooks = std::to_array<CustomerLook>({
    {"rosa", "woman", 1},
    {"theo", "child", 0.92f},
    {"walter", "elder", 0.98f},
    {"mei", "child", 0.9f},
    {"amara", "woman", 1},
    {"diego", "man", 1.03f},
    {"edith", "elder", 0.95f},
    {"samira", "woman", 1},
    {"bruno", "man", 1.05f},
    {"harjit", "man", 1.03f},
    {"finn", "man", 0.97f},
    {"moses", "elder", 1.02f},
    {"daisy", "woman", 0.98f},
    {"kenji", "child", 0.9f},
    {"colette", "woman", 1},
    {"zuri", "woman", 0.98f},
});

// In the order of Clip.
constexpr std::array kClipNames{"move", "idle", "idle_nor", "discomfort", "frustrating", "happy", "happy_out"};

// Chance in percent, drawn after each finished Idle cycle: about one in four.
constexpr int kIdleVariantPercent = 24;

}  // namespace

int CustomerAnimationController::LookCount() { return kLooks.size(); }

// The remainder wraps large indices: with 16 looks, 17 gives entry 1. The reference stays valid
// because the table is static.
CustomerAnimationController::CustomerAnimationController(int lookIndex) : look(kLooks[lookIndex % kLooks.size()]) {}

void CustomerAnimationController::Awake() {
    rig = &GetNode().Make<Rig>("Figure", "level/customer");
    rig->SetSkin(look.skin);
    rig->onComplete.Connect(*this, [this](const std::string&) { OnCycleCompleted(); });
    SetSkeletonState(false);
}

void CustomerAnimationController::PlayAnimation(Clip clip) {
    currentAnim = clip;
    isCompleted = false;
    rig->Play(kClipNames[static_cast<int>(clip)]);
}

void CustomerAnimationController::SetSkeletonState(bool isFlip) {
    // Sets the whole scale, so repeated calls do not add up. A flipped figure of height 0.9 gets
    // (-0.9, 0.9).
    rig->GetNode().scale = Vec2(isFlip ? -1 : 1, 1) * look.height;
}

void CustomerAnimationController::SetOffended(bool isOffended) {
    rig->SetVariable("eyes", isOffended ? "cross" : "open");
    rig->SetVariable("brows", isOffended ? "cross" : "calm");
    rig->SetVariable("mouth", isOffended ? "frown" : "smile");
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
    if (!isCompleted) return;
    // The bounds belong to the worse mood: exactly 0.5 is already Discomfort, and exactly 0.25 is
    // Frustrating.
    const Clip mood = percentTimeRemain > 0.5f    ? Clip::Idle
                      : percentTimeRemain > 0.25f ? Clip::Discomfort
                                                  : Clip::Frustrating;
    // IdleVariant and Happy never equal a mood, so after one cycle they give way to the mood's
    // clip here. When the mood is unchanged isCompleted stays true, so a later change may cut in
    // mid-cycle.
    if (mood == currentAnim) return;
    PlayAnimation(mood);
    if (mood == Clip::Discomfort) Say("annoyed");
    if (mood == Clip::Frustrating) Say("sad");
}

void CustomerAnimationController::OnCycleCompleted() {
    isCompleted = true;
    if (currentAnim == Clip::Idle && Random::Int(0, 100) < kIdleVariantPercent) {
        PlayAnimation(Clip::IdleVariant);
        PlayHappyAudioClip();
    }
}

void CustomerAnimationController::Say(const char* line) const {
    AudioController::Instance().PlaySfx(fmt::format("voice/{}_{}", look.voice, line));
}

}  // namespace zestora
