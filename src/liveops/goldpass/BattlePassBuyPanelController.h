// The offer of the current zone's gold pass. However it ends, the pass opens again.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class BattlePassBuyPanelController : public Panel {
public:
    void OnHide() override;

private:
    void Build() override;
    void OnClickBuy();
};

}  // namespace zestora
