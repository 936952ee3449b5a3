/*
 * Keeps the schedule of local notifications in one JSON file, with no copy in memory. Send reads
 * the whole list, appends to it and writes it back, and CancelAll writes an empty one.
 */
#include "platform/LocalNotifications.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr const char* kFileName = "notifications.json";

using Schedule = std::vector<LocalNotification>;

void Store(const Schedule& schedule) { WriteFileAtomically(DataPath(kFileName), ToJson(schedule)); }

}  // namespace

void LocalNotification::Fields(RecordIo& io) {
    io("dueAt", dueAt);
    io("title", title);
    io("body", body);
    io("icon", icon);
    io("smallIcon", smallIcon);
    io("smallIconTint", smallIconTint);
}

void LocalNotifications::CancelAll() { Store({}); }

void LocalNotifications::Send(int delaySeconds, LocalNotification notification) {
    if (delaySeconds < 0) return;
    // Rounding up keeps a notification from falling due early: sent at 100.3 with a delay of 60,
    // it is due at 161, not 160.
    const auto now = std::chrono::ceil<std::chrono::seconds>(Clock::UtcNow());
    notification.dueAt = now.time_since_epoch().count() + delaySeconds;
    Schedule schedule = Pending();
    schedule.push_back(std::move(notification));
    Store(schedule);
}

Schedule LocalNotifications::Pending() {
    // A missing file and one that does not parse both count as an empty schedule, which the next
    // Send then replaces.
    const std::string text = Resources::ReadFile(DataPath(kFileName)).value_or("[]");
    return ParseRecord<Schedule>(text, kFileName).value_or(Schedule());
}

}  // namespace zestora
