// Closes a won event level. It records the win and pays nothing: an event's rewards are in its key boxes.
#pragma once

#include "level/panels/WinPanelController.h"

namespace zestora {

class EventWinPanelController : public WinPanelController {
public:
    void Init();
    void OnWinEventContinue();
    void OnHide() override { OnWinEventContinue(); }
};

}  // namespace zestora
