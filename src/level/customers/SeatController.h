// A seat at the counter with its order board: the picture slots, the patience bar, the heart and the tick.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class SeatController : public Component {
public:
    // Where order `index` of `total` is shown.
    Node& GetProductPos(std::size_t index, std::size_t total) const;
    // The room that each of `total` orders has.
    static Vec2 SlotSize(std::size_t total);
    Node& TopSlot() const { return *productsPos.front(); }
    Node& OrderBoard() const { return *orderBoard; }
    Node& HeartIcon() const { return *heartIcon; }

    // A seat is free again before its customer has gone, so a board answers only to the customer who showed it.
    void ShowBoard(const Component& customer, bool withHeart);
    void PlayAppear();
    void ShowTick(const Component& customer);
    void HideBoard(const Component& customer);
    void UpdateWaitBar(float fillAmount);

private:
    void Awake() override;

    const Component* occupant = nullptr;
    std::array<Node*, 5> productsPos{};
    Node* orderBoard = nullptr;
    Node* heartIcon = nullptr;
    Node* tickIcon = nullptr;
    Sprite* frontBar = nullptr;
    const char* barPicture = nullptr;
};

}  // namespace zestora
