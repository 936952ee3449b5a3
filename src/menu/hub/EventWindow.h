// When an event restaurant is open: for three days from its stamp, and never in the player's first days.
#pragma once

#include <array>

#include "foundation/config/LevelRules.h"

namespace zestora {

struct EventWindow {
    static constexpr int kOpenSeconds = 259200;
    static constexpr const char* kFirstRunKey = "first_run_timestamp";

    int chapter;
    const char* stampKey;
    int firstOpening;  // seconds after the first run

    // At the first start of the menu: stores the time, and every event's first opening.
    static void RecordFirstRun();

    bool IsOldEnough() const;
    bool IsOpen() const;
    bool OpensWithinADay() const;
    bool IsDone() const;
    // Whole seconds.
    int UntilOpening() const;
    int UntilClosing() const;
};

inline constexpr std::array<EventWindow, 2> kEventWindows{{
    {kBbqChapter, "event_time_stamp", 259200},
    {kItalyChapter, "event_time_stamp_2", 604800},
}};

}  // namespace zestora
