// The hint that an upgrade is within reach. It leads to the upgrade tab, or on to the level.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class UpgradeHelperController : public Panel {
public:
    void OnClickUpgrade();
    void OnClickContinue();

private:
    void Build() override;
};

}  // namespace zestora
