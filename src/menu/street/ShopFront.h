// The picture of a restaurant: its building, its name on the sign and the emblem on its roof.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Rig;

// The node's origin is the middle of the building's foot. It is about 690 px wide and high.
class ShopFront : public Component {
public:
    explicit ShopFront(int restaurantId) : id(restaurantId) {}

    // The emblem hops, in place of only swaying.
    void SetLively(bool lively);

private:
    void Awake() override;

    int id;
    Rig* emblem = nullptr;
};

}  // namespace zestora
