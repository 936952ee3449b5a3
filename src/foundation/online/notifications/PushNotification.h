// Schedules the game's reminders once per run: three daily ones and three to come back. A slot gives way to a more
// useful reminder that is due within half an hour of it.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/ports/StartUpPorts.h"

namespace zestora {

enum class PushNotificationType {
    None,
    package,
    Energ,
    IceCream,
    DailyMorning,
    DailyNight,
    DailyLogin,
    Next12hour,
    Next24Hour,
    Next72hour,
    Next48hour,
};

class PushNotification : public Component, public NotificationsStartUp {
public:
    void SetUpNotification() override;

private:
    bool hasInit = false;
};

}  // namespace zestora
