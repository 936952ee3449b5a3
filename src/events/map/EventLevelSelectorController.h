// The window in the main menu that holds an event's level map.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class EventLevelMap;

class EventLevelSelectorController : public Panel {
public:
    explicit EventLevelSelectorController(int chapter) : eventResId(chapter) {}

    // Opens that event's map, in place of any that is open.
    static void Show(int chapter);
    void OnHide() override;

private:
    void Build() override;

    int eventResId;
    EventLevelMap* map = nullptr;
};

}  // namespace zestora
