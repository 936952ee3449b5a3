// The aeroplane over the far end of the street: while that end is in view it hovers, flies off and comes back.
#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace zestora {

class Rig;

class AirPlaneAnimationController : public Component {
public:
    // `value` runs from 0 at the street's near end to 1 at its far end.
    void OnScrollValueChange(float value);
    void Pause();
    void Resume();

private:
    void Awake() override;
    void Update() override;
    void PlayAnimation(std::size_t next);

    Rig* rig = nullptr;
    std::size_t currentAnim = 0;
    double timeStamp = 0;
    bool isVisible = false;
};

}  // namespace zestora
