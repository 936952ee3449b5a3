/*
 * Checks which reminders are pending once the start-up code has scheduled them. Tests arrange the
 * save and move the clock, then compare titles and local hours counted from today's midnight, so
 * 32 is 8:00 tomorrow. The order of the list is compared as well.
 */
#include "engine/scene/Find.h"
#include "engine/text/Language.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/ports/StartUpPorts.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using namespace testing;

// Two hours east of Greenwich, where it is 10:00 at the start.
struct Reminders : GameTest {
    static constexpr int kUtcOffsetHours = 2;

    Reminders()
        : GameTest({.now = DriverOptions().now - std::chrono::hours(kUtcOffsetHours),
                    .utcOffset = std::chrono::hours(kUtcOffsetHours)}) {
        Staging::LoadSave(game);
    }

    // Titles, each with its time in hours after today's midnight.
    static std::vector<std::pair<std::string, double>> Schedule() {
        Find<NotificationsStartUp>()->SetUpNotification();
        const double midnight = std::chrono::duration<double>(Today().time_since_epoch()).count();
        std::vector<std::pair<std::string, double>> schedule;
        for (const LocalNotification& pending : LocalNotifications::Pending()) {
            // Due times are in UTC, and the offset turns them into local hours: noon here is 10:00
            // UTC, and 10 + 2 gives 12.
            schedule.emplace_back(pending.title, (pending.dueAt - midnight) / kSecondsPerHour + kUtcOffsetHours);
        }
        return schedule;
    }

    static auto At(const std::string& type, double hour) {
        return Pair(Language::Get("PushNotificationType_" + type + "_title"), DoubleNear(hour, 0.01));
    }
};

TEST_F(Reminders, FillSixSlotsOncePerRunAndAfreshInTheNext) {
    const auto morning = ElementsAre(At("DailyMorning", 32), At("DailyLogin", 12), At("DailyNight", 19),
                                     At("Next12hour", 56), At("Next24Hour", 60), At("Next48hour", 104));
    EXPECT_THAT(Schedule(), morning);
    // Energy this low would earn a reminder of its own, but a second call in the same run changes
    // nothing.
    Data().SetEnergy(1);
    EXPECT_THAT(Schedule(), morning);

    // At 12:30 the noon slot has not yet moved to tomorrow, and is dropped.
    game.Restart(2.5 * kSecondsPerHour);
    Staging::LoadSave(game);
    EXPECT_THAT(Schedule(), ElementsAre(At("DailyMorning", 32), At("DailyNight", 19), At("Next12hour", 56),
                                        At("Next24Hour", 60), At("Next48hour", 104)));
}

TEST_F(Reminders, GiveWayToAMoreUsefulOneWithinHalfAnHour) {
    Staging::WinUpTo(game, 1, 15);
    // It is now 10:15. The energy reminder at 11:45 replaces the one at noon, and the ice cream,
    // nine hours on at 19:15, replaces the one at 19:00. The package, stamped 26 hours ago, comes
    // 72 hours after its stamp, at 56.25, and replaces the one at 56.
    game.Skip(0.25 * kSecondsPerHour);
    Data().SetEnergy(2);
    Data().SetIceCreamTimeStamp(UtcStamp());
    Data().SetIceCreamDuration(9 * kSecondsPerHour);
    Preferences::Instance().SetFloat("starter_pack", UtcStamp() - 26 * kSecondsPerHour);
    const auto schedule = Schedule();
    EXPECT_THAT(schedule, ElementsAre(At("DailyMorning", 32), At("Energ", 11.75), At("IceCream", 19.25),
                                      At("package", 56.25), At("Next24Hour", 60), At("Next48hour", 104)));
}

TEST_F(Reminders, ThreeEnergyIsNotWorthOne) {
    game.Skip(kSecondsPerHour);
    // One more than in the test above, and the noon reminder keeps its place.
    Data().SetEnergy(3);
    EXPECT_THAT(Schedule(), Contains(At("DailyLogin", 12)));
}

}  // namespace
}  // namespace zestora
