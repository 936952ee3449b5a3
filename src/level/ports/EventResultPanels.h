// The panels that close an event level in place of the win and lose panels.
#pragma once

namespace zestora {

class EventResultPanels {
public:
    virtual ~EventResultPanels() = default;

    virtual void OpenEventWinPanel() = 0;
    virtual void OpenEventLosePanel() = 0;
};

}  // namespace zestora
