/*
 * Cancels the reminders scheduled before and schedules six new ones, one for each entry of kSlots.
 * Candidates collects what the player's state calls for, DelayOf turns a slot into seconds from
 * now, and SetUpNotification lets a candidate replace a slot that falls close to it. A candidate
 * that is close to no slot is not sent.
 */
#include "foundation/online/notifications/PushNotification.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/Language.h"
#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

using Type = PushNotificationType;

constexpr double kMatchSeconds = 1800;
constexpr int kStarterPackLevel = 7;
constexpr int kStarterPackSeconds = 3 * kSecondsPerDay;
constexpr int kLowEnergy = 2;
constexpr int kSecondsPerEnergy = 1800;

// In the order of the enumeration.
constexpr std::array kTypeNames{"None",       "package",    "Energ",      "IceCream",   "DailyMorning", "DailyNight",
                                "DailyLogin", "Next12hour", "Next24Hour", "Next72hour", "Next48hour"};

struct Slot {
    Type type;
    int hour;
    int daysAhead;  // one more once today's hour has passed
};

// The hour and the days decide when a slot is due; the type only picks its text. An earlier slot
// has first claim on a candidate.
constexpr std::array<Slot, 6> kSlots{{{Type::DailyMorning, 8, 0},
                                      {Type::DailyLogin, 12, 0},
                                      {Type::DailyNight, 19, 0},
                                      {Type::Next12hour, 8, 1},
                                      {Type::Next24Hour, 12, 2},
                                      {Type::Next48hour, 8, 3}}};

struct Reminder {
    Type type;
    int delay;
};

// Seconds from now to the slot's hour. At 20:00 the 19:00 slot has passed, so `days` is 1 and the
// result is 86400 + 68400 - 72000 = 82800, or 23 hours.
double DelayOf(const Slot& slot) {
    const std::chrono::duration<double> sinceMidnight = Clock::LocalNow() - Today();
    const bool isPast = std::chrono::floor<std::chrono::hours>(sinceMidnight).count() > slot.hour;
    const int days = slot.daysAhead + (isPast ? 1 : 0);
    return days * kSecondsPerDay + slot.hour * kSecondsPerHour - sinceMidnight.count();
}

std::vector<Reminder> Candidates() {
    DataController& data = DataController::Instance();
    std::vector<Reminder> candidates;
    const double packAge = UtcStamp() - Preferences::Instance().GetFloat(kStarterPackKey);
    if (data.GetLevelState(1, kStarterPackLevel) > 0 && packAge < kStarterPackSeconds && !data.HasBuyStarterPack()) {
        // Due when the three days run out: a pack 2 days old gives 259200 - 172800 = 86400.
        candidates.push_back({Type::package, static_cast<int>(kStarterPackSeconds - packAge)});
    }
    if (data.Energy() <= kLowEnergy) {
        // Half an hour for each missing unit, so 4 missing give 7200 seconds.
        candidates.push_back({Type::Energ, (kMaxEnergy - data.Energy()) * kSecondsPerEnergy});
    }
    if (data.IsItemUnlocked(ItemType::IceCream)) candidates.push_back({Type::IceCream, data.IceCreamDuration()});
    return candidates;
}

void Send(const Reminder& reminder) {
    const std::string key = std::string("PushNotificationType_") + kTypeNames.at(static_cast<int>(reminder.type));
    LocalNotifications::Send(reminder.delay, {.title = Language::Get(key + "_title"),
                                              .body = Language::Get(key + "_des"),
                                              .icon = "app",
                                              .smallIcon = "message",
                                              .smallIconTint = "#0099ffff"});
}

}  // namespace

void PushNotification::SetUpNotification() {
    // Start-up can ask again in the same run; returning before CancelAll keeps what is already
    // scheduled.
    if (std::exchange(hasInit, true)) return;
    LocalNotifications::CancelAll();
    std::vector<Reminder> candidates = Candidates();
    for (const Slot& slot : kSlots) {
        const double delay = DelayOf(slot);
        const auto better = std::ranges::find_if(candidates, [delay](const Reminder& candidate) {
            return std::abs(candidate.delay - delay) < kMatchSeconds;
        });
        if (better == candidates.end()) {
            Send({slot.type, static_cast<int>(delay)});
        } else {
            // The candidate keeps its own delay, not the slot's. It is erased only after the send,
            // as `better` points into the vector, and then no later slot can send it again.
            Send(*better);
            candidates.erase(better);
        }
    }
}

}  // namespace zestora
