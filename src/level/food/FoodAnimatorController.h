// Animates the picture of a food or of an order. A hidden one goes back to rest, ready for reuse.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class FoodAnimatorController : public Component {
public:
    // The food lands, or answers a tap.
    void PlayFoodAppear();

private:
    void OnDisable() override;
};

}  // namespace zestora
