// A booster button of the pause and boost panels. A tick takes effect when the panel is confirmed.
#pragma once

#include "engine/core/Math.h"
#include "level/boosters/BoosterButton.h"

namespace zestora {

class GamePlayItemBtn : public BoosterButton {
public:
    using BoosterButton::BoosterButton;

    bool IsTicked() const override;

private:
    void OnClickUnlocked() override;
};

// The four of them with their names, in a sunken tray 880 x 260.
void AddGamePlayItemBtns(Node& parent, Vec2 at);

}  // namespace zestora
