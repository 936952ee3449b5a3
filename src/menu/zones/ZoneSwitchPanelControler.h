// The window with the three islands; a tap on another open one travels there.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class ScrollView;

class ZoneSwitchPanelControler : public Panel {
private:
    void Build() override;
    void Start() override;
    void OnClickIsland(int zone);
    // To the first island (-1) or the last (+1).
    void Scroll(int direction);

    ScrollView* scrollRect = nullptr;
};

}  // namespace zestora
