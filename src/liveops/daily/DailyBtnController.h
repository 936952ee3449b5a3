// One day of the login rewards, as a page of a calendar.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/daily/DailyCalendar.h"

namespace zestora {

class DailyBtnController : public Component {
public:
    // `onCloseCallback` closes the panel, and says whether it was still open.
    DailyBtnController(DailyCalendar& week, int date, bool canDouble, std::function<bool()> onCloseCallback)
        : calendar(week), day(date), canDoubleReward(canDouble), closePanel(std::move(onCloseCallback)) {}

    void OnClick();

private:
    void Awake() override;
    RewardEntry Prize() const { return calendar.Days()[day - 1].Entry(); }

    DailyCalendar& calendar;
    int day;
    bool canDoubleReward;
    std::function<bool()> closePanel;
};

}  // namespace zestora
