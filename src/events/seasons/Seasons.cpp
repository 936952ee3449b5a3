/*
 * Decides from the universal date and the player's progress whether a season is on, and words the
 * time left until a local moment.
 */
#include "events/seasons/Seasons.h"

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"

namespace zestora::Seasons {
namespace {

constexpr int kEntryLevel = 12;
constexpr int kFirstChristmasDay = 331;
constexpr int kLastChristmasDay = 5;
constexpr std::chrono::day kFirstHalloweenDay{25};

bool TakesPart() { return DataController::Instance().GetLevelState(1, kEntryLevel) > 0; }

std::chrono::year_month_day UtcDate() { return std::chrono::floor<std::chrono::days>(Clock::UtcNow()); }

}  // namespace

bool IsChristmas() {
    using std::chrono::sys_days;
    const auto today = UtcDate();
    // Counted from 1 for 1 January, so day 331 is 27 November, or 26 November in a leap year.
    const auto dayOfYear = (sys_days(today) - sys_days(today.year() / 1 / 1)).count() + 1;
    // The season runs across the new year, hence "or" between the bounds.
    return (dayOfYear >= kFirstChristmasDay || dayOfYear <= kLastChristmasDay) && TakesPart();
}

bool IsHalloween() {
    const auto today = UtcDate();
    return today.month() == std::chrono::October && today.day() >= kFirstHalloweenDay && TakesPart();
}

Phrase TimeUntil(DateTime localTime, const char* textKey) {
    const int left = SecondsSince(LocalStamp(), ConvertToUnixTime(localTime));
    // Each remainder feeds the next unit: 93780 seconds give 1 day, 2 hours and 3 minutes.
    return Tr(textKey, left / kSecondsPerDay, left % kSecondsPerDay / kSecondsPerHour,
              left % kSecondsPerHour / kSecondsPerMinute);
}

}  // namespace zestora::Seasons
