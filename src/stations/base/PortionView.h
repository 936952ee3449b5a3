// One portion of food inside a station, as it goes from raw to done to burned.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "stations/base/MachineStates.h"

namespace zestora {

class Sprite;

class PortionView : public Component {
public:
    PortionView(std::string foodPicture, int foodLevel);

    void Show(MachineStates state);
    // While cooking, from 0 to 1.
    void SetProgress(float progress);

private:
    void Awake() override;

    std::string picture;
    int level;
    Sprite* food = nullptr;
    Sprite* cooked = nullptr;  // fades in over the raw food
};

// What stands in for a missing drawing: pale while cooking, dark when burned.
Color StandInTint(MachineStates state);

}  // namespace zestora
