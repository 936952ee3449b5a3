/*
 * Gives the event panels their shared look, choosing between two sets of art by comparing the
 * chapter with kItalyChapter; other chapters get the barbecue art and a red ribbon.
 */
#include "events/EventLook.h"

#include <algorithm>

#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "menu/hub/EventWindow.h"

namespace zestora::EventLook {
namespace {

int SecondsLeft(int chapter) {
    // A chapter without a window counts as 0 seconds, which HoursAndMinutes words as an event that
    // is over.
    const auto window = std::ranges::find(kEventWindows, chapter, &EventWindow::chapter);
    return window == kEventWindows.end() ? 0 : window->UntilClosing();
}

Phrase HoursAndMinutes(int seconds) {
    if (seconds <= 0) return Tr("event_over");
    return Tr("event_hours_minutes", GetHours(seconds), GetMinutes(seconds));
}

}  // namespace

Phrase Name(int chapter) { return Tr(fmt::format("res_name_{}", chapter)); }

Kit::Tone Ribbon(int chapter) { return chapter == kItalyChapter ? Kit::Tone::Green : Kit::Tone::Red; }

void AddPoster(Node& parent, int chapter, Vec2 at) {
    const bool isItaly = chapter == kItalyChapter;
    Kit::Image(parent, isItaly ? "events/poster_italy" : "events/poster_bbq", at);
    Kit::Bob(Kit::Image(parent, isItaly ? "events/feast_italy" : "events/feast_bbq", at).GetNode(), 5);
    Kit::Sparkles(parent, at, {360, 320});
}

void AddTimeLeft(Node& parent, int chapter, Vec2 at) {
    // The chapter is captured by value, so the function stays valid after this call returns.
    Kit::Timer(
        parent, at, [chapter] { return SecondsLeft(chapter); }, HoursAndMinutes, 320);
}

}  // namespace zestora::EventLook
