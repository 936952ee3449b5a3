// Closes a lost event level: another try for one energy, or back to the event's map.
#pragma once

#include "level/panels/LosePanelController.h"

namespace zestora {

class EventLosePanel : public LosePanelController {
public:
    void Init();
    void OnLoseEventContinue();
    void OnHide() override { OnLoseEventContinue(); }
};

}  // namespace zestora
