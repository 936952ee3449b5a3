/*
 * Answers whether an event is open, about to open or over by comparing stored stamps with the
 * current time. RecordFirstRun writes those stamps once, and the other methods only read them.
 */
#include "menu/hub/EventWindow.h"

#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "menu/ports/MenuEvents.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

double SinceFirstRun() { return UtcStamp() - Preferences::Instance().GetFloat(EventWindow::kFirstRunKey); }

// Zero while there is no stamp.
double UntilStamp(const char* key) {
    const auto& preferences = Preferences::Instance();
    return preferences.HasKey(key) ? preferences.GetFloat(key) - UtcStamp() : 0;
}

}  // namespace

void EventWindow::RecordFirstRun() {
    auto& preferences = Preferences::Instance();
    // Later starts of the menu stop here, so the first openings are not pushed back each time.
    if (preferences.HasKey(kFirstRunKey)) return;
    const double now = UtcStamp();
    preferences.SetFloat(kFirstRunKey, static_cast<float>(now));
    for (const EventWindow& event : kEventWindows) {
        preferences.SetFloat(event.stampKey, static_cast<float>(now + event.firstOpening));
    }
}

bool EventWindow::IsOldEnough() const { return SinceFirstRun() > firstOpening; }

// Negated, the wait is the time since the opening: 100000 seconds after the stamp is below 259200,
// so the event is still open.
bool EventWindow::IsOpen() const { return IsOldEnough() && -UntilStamp(stampKey) < kOpenSeconds; }

bool EventWindow::OpensWithinADay() const {
    const double wait = UntilStamp(stampKey);
    // For the event with firstOpening 259200, the first test holds from 172800 seconds after the
    // first run.
    return SinceFirstRun() > firstOpening - kSecondsPerDay && wait > 0 && wait < kSecondsPerDay;
}

bool EventWindow::IsDone() const {
    const auto* events = Find<MenuEvents>();
    return events && events->IsEventCompleted(chapter);
}

int EventWindow::UntilOpening() const { return static_cast<int>(UntilStamp(stampKey)); }

// 200000 seconds after the stamp the wait is -200000, which leaves 59200 seconds.
int EventWindow::UntilClosing() const { return static_cast<int>(UntilStamp(stampKey) + kOpenSeconds); }

}  // namespace zestora
