/*
 * Announces an event that has yet to begin, with its poster and a countdown that closes the panel
 * when it ends.
 */
#include "events/popups/EventMessagePanel.h"

#include <cmath>

#include "events/EventLook.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "menu/hud/EventBanner.h"

namespace zestora {

void EventMessagePanel::Build() {
    stacked = false;
    Node& body = Frame(Tr("event_coming"), {1180, 640}, EventLook::Ribbon(eventResId));
    EventLook::AddPoster(body, eventResId, {-290, -16});
    Kit::Sway(Kit::Icon(body, "icons/hourglass", {250, 110}, 170).GetNode(), 8);

    Text& itemMessage = Kit::Label(body, {}, {250, -100}, {560, 220}, Kit::Ink(42));
    const char* message = eventResId == kItalyChapter ? "event_starts_italy" : "event_starts_bbq";
    // The time left is worked out anew from startTime at each call, cut to whole seconds.
    // `message` points to a string literal, so keeping the bare pointer is enough.
    auto& countdown = itemMessage.GetNode().Add<Countdown>(
        itemMessage, [this] { return std::trunc(startTime - UtcStamp()); },
        [message](int seconds) { return Tr(message, EventBanner::ConvertTime(seconds)); });
    countdown.onEnd = [this] { Close(); };
}

}  // namespace zestora
