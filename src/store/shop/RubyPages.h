// The shop's two pages of things that are sold for money.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

// A few cards chosen for the player's class. The starter pack, while it is on, takes the first card's place, and the
// free video the last one's.
class RubyPanelController : public Component {
public:
    void FirstPackShow();

private:
    void Awake() override;
    void Update() override;

    Node* firstPack = nullptr;
    bool awaitsStarterPack = false;
};

// Everything, in a row that scrolls.
class RubyPanelFullController : public Component {
private:
    void Awake() override;
};

}  // namespace zestora
