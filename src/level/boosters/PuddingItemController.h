// The pudding button: for a while every customer's patience and the level clock stand still.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Sprite;
class Text;

class PuddingItemController : public Component {
public:
    static constexpr double kItemDurationEffect = 10;  // real seconds

    // Unlocked, but hidden in the levels before its tutorial until the free puddings have been claimed.
    static bool IsOffered();

    // Without stock it opens the purchase panel, and uses a pudding bought there at once.
    void OnClickPudding();

private:
    void Awake() override;
    void Start() override { ShowStock(); }
    void OnReturnFromBuyPanel();
    Task UsePudding();
    void ShowStock();

    bool canInteract = true;
    Sprite* timeLeft = nullptr;
    Node* countBadge = nullptr;
    Node* plusSign = nullptr;
    Text* itemQuantity = nullptr;
};

}  // namespace zestora
