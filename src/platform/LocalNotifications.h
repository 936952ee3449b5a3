// The device's local notifications. A desktop has no service that would show them while the game is closed, so the
// pending schedule is kept as "notifications.json" in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;

struct LocalNotification {
    std::string title;
    std::string body;
    std::string icon;
    std::string smallIcon;
    std::string smallIconTint;  // "#rrggbbaa"
    std::int64_t dueAt = 0;     // seconds since 1970, universal time; Send() sets it

    void Fields(RecordIo& io);
};

namespace LocalNotifications {

void CancelAll();
// One whose time has already passed is dropped.
void Send(int delaySeconds, LocalNotification notification);
// In the order sent.
std::vector<LocalNotification> Pending();

}  // namespace LocalNotifications

}  // namespace zestora
