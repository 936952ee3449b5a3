/*
 * Converts date-times to and from stamps, ticks and text, and splits durations into parts. Each
 * conversion counts from a fixed epoch and applies no time zone; only IsPassNextDay and Today read
 * the clock. Values that may be out of range are clamped before they are cast to an integer.
 */
#include "foundation/data/TimeStamps.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace zestora {
namespace {

using namespace std::chrono;

constexpr sys_days kStampEpoch = year{2000} / January / 1;
constexpr sys_days kTickEpoch = year{1} / January / 1;
constexpr double kFarthestStamp = 1e11;  // thousands of years, and still within DateTime

// Stamps come from files and may be anything; converting a double that does not fit is undefined.
int Truncated(double value) {
    // The largest int is exact in a double, so a clamped value fits the cast. NaN would pass
    // through the clamp, hence the test for it.
    constexpr double kLimit = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

double ConvertToUnixTime(DateTime time) { return duration<double>(time - kStampEpoch).count(); }

DateTime ConvertFromUnixTime(double timeStamp) {
    return kStampEpoch + round<milliseconds>(duration<double>(std::clamp(timeStamp, -kFarthestStamp, kFarthestStamp)));
}

int SecondsSince(double timeStamp, double now) { return std::max(0, Truncated(now - timeStamp)); }

std::int64_t ToTicks(DateTime time) {
    return duration<std::int64_t, std::ratio<1, 10'000'000>>(time - kTickEpoch).count();
}

// 90061 seconds give 1 day, 25 hours, 1 minute and 1 second.
int GetDay(float totalSeconds) { return Truncated(totalSeconds / kSecondsPerDay); }
int GetHours(float totalSeconds) { return Truncated(totalSeconds / kSecondsPerHour); }
int GetMinutes(float totalSeconds) { return Truncated(std::fmod(totalSeconds / kSecondsPerMinute, 60.0f)); }
int GetSeconds(float totalSeconds) { return Truncated(std::fmod(totalSeconds, 60.0f)); }

// Cutting to whole days compares dates, not spans: 23:59 is on an earlier day than 00:01 two
// minutes later.
bool IsEarlierDay(DateTime date, DateTime today) { return floor<days>(date) < floor<days>(today); }

bool IsPassNextDay(DateTime dateTime) { return IsEarlierDay(dateTime, Clock::LocalNow()); }

DateTime Today() { return floor<days>(Clock::LocalNow()); }

std::string FormatDateTime(DateTime time) {
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::gmtime(floor<seconds>(time).time_since_epoch().count()));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    std::tm parts{};
    std::istringstream stream{std::string(text)};
    if (!(stream >> std::get_time(&parts, "%Y/%m/%d %H:%M:%S"))) return std::nullopt;
    // timegm carries an impossible day over, 2023/02/30 into 2023/03/02, so the text written back
    // differs and is refused. A month or day without its leading zero fails in the same way.
    const DateTime time{seconds(::timegm(&parts))};
    // The stream also accepts a text that stops early, and days that no month has.
    if (FormatDateTime(time) != text) return std::nullopt;
    return time;
}

}  // namespace zestora
