// A customer's figure and voice: plays its clips, and shows its mood as its patience runs down.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Rig;
struct CustomerLook;

class CustomerAnimationController : public Component {
public:
    enum class Clip { Move, Idle, IdleVariant, Discomfort, Frustrating, Happy, HappyOut };

    static int LookCount();
    explicit CustomerAnimationController(int lookIndex);

    // Every clip loops.
    void PlayAnimation(Clip clip);
    void SetSkeletonState(bool isFlip);
    // The face that the customer walks with.
    void SetOffended(bool isOffended);
    // Changes the clip only when the current one has completed a cycle.
    void UpdateWaitingAnimation(float percentTimeRemain);
    // The next change of mood does not wait for the end of the running clip.
    void CutClipShort() { isCompleted = true; }

    void PlayAppearAudioClip() const { Say("hi"); }
    void PlayHappyAudioClip() const { Say("happy"); }

private:
    void Awake() override;
    void OnCycleCompleted();
    void Say(const char* line) const;

    const CustomerLook& look;
    Rig* rig = nullptr;
    Clip currentAnim = Clip::Move;
    bool isCompleted = false;
};

}  // namespace zestora
