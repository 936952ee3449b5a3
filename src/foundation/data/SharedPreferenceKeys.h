// The preferences that one feature writes and another reads. A key that only one feature uses stays with that feature.
#pragma once

namespace zestora {

constexpr const char* kZoneKey = "zone_index";                  // the zone that the street shows
constexpr const char* kLastDateKey = "last_date";               // the day of the last start
constexpr const char* kFramesEarnedKey = "frame_count_max";     // of the profile's avatar frames
constexpr const char* kStarterPackKey = "starter_pack";         // when the starter pack's window began
constexpr const char* kBestChapterKey = "user_property_level";  // the highest restaurant with a win

}  // namespace zestora
