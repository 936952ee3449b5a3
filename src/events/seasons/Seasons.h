// The times of the year that bring a panel to the main menu. They go by the universal date, and pass a player by until
// level 12 of the first restaurant is won.
#pragma once

#include "engine/core/Time.h"
#include "engine/text/Language.h"

namespace zestora::Seasons {

// From the 331st day of the year to 5 January.
bool IsChristmas();
// The last week of October.
bool IsHalloween();

// Fills the text's {0}, {1} and {2} with the days, hours and minutes to a local time; zeros once it has come.
Phrase TimeUntil(DateTime localTime, const char* textKey);

}  // namespace zestora::Seasons
