// Counts down to the opening of an event, and goes when that has come.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class EventMessagePanel : public Panel {
public:
    // `openingStamp` is in universal time.
    EventMessagePanel(int chapter, double openingStamp) : eventResId(chapter), startTime(openingStamp) {}

private:
    void Build() override;

    int eventResId;
    double startTime;
};

}  // namespace zestora
