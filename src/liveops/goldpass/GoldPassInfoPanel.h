// Explains the gold pass in three pictures.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class GoldPassInfoPanel : public Panel {
public:
    // With `claimFirstReward`, the panel's button claims a reward in place of merely closing.
    explicit GoldPassInfoPanel(Callback claimFirstReward = {}) : claim(std::move(claimFirstReward)) {}

private:
    void Build() override;

    Callback claim;
};

}  // namespace zestora
