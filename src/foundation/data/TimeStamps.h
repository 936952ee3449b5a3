// The game's one time-stamp unit, seconds since 2000-01-01 00:00:00, and the small calendar sums around it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace zestora {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// On the date-time's own clock: there is no time-zone conversion.
double ConvertToUnixTime(DateTime time);
DateTime ConvertFromUnixTime(double timeStamp);

inline double UtcStamp() { return ConvertToUnixTime(Clock::UtcNow()); }
inline double LocalStamp() { return ConvertToUnixTime(Clock::LocalNow()); }

// Whole seconds, and never below zero: a clock that was set back adds no time.
int SecondsSince(double timeStamp, double now = UtcStamp());

// Units of 100 ns since 0001-01-01, as save times are stored.
std::int64_t ToTicks(DateTime time);

// The parts of a duration, each cut toward zero. Hours do not wrap at a day.
int GetDay(float totalSeconds);
int GetHours(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);

// True when `date` lies on an earlier calendar day than `today`, both read on the same clock.
bool IsEarlierDay(DateTime date, DateTime today);

// True when the date lies on an earlier calendar day than the local date. A later date, as a clock set back
// leaves behind, is not one.
bool IsPassNextDay(DateTime dateTime);

// The local date at midnight.
DateTime Today();

// "yyyy/MM/dd HH:mm:ss", as the preferences hold dates.
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace zestora
