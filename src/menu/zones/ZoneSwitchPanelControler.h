// The window with the three islands; a tap on another open one travels there.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class ScrollBtnController;

class ZoneSwitchPanelControler : public Panel {
private:
    void Build() override;
    void Start() override;
    void OnClickIsland(int zone);

    ScrollBtnController* arrows = nullptr;
};

}  // namespace zestora
