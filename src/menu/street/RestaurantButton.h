// One card of the street: a restaurant, or the balloon that leads to the next zone.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace zestora {

class ShopFront;

class RestaurantButton : public Component {
public:
    static constexpr int kNextZone = 0;

    // `onCellClicked` runs at every tap, to bring the card to the middle.
    RestaurantButton(int restaurantId, Callback onCellClicked)
        : resIndex(restaurantId), select(std::move(onCellClicked)) {}

    const int resIndex;

    void SetSelected(bool isSelected);
    void SetLocked(bool locked);
    // The node that takes the taps.
    Node& Control() const { return *control; }

private:
    void Awake() override;
    void BuildBalloon(Node& foot);
    void OnClick();
    void Open() const;

    Callback select;
    Node* control = nullptr;
    Node* lock = nullptr;
    ShopFront* front = nullptr;
    bool selected = false;
};

}  // namespace zestora
