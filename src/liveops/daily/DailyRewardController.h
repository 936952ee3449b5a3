// The week of login rewards as seven tiles. A tap on today's tile claims it.
#pragma once

#include "foundation/kit/Panel.h"
#include "liveops/daily/DailyCalendar.h"

namespace zestora {

class DailyRewardController : public Panel {
private:
    void Build() override;

    DailyCalendar calendar;
};

}  // namespace zestora
