/*
 * Shows an event's banner through one pass of its window. Awake builds the button, cloth, lock and
 * countdown, and Start either hides the node or runs UpdateEvent. That task counts down to the
 * opening, unlocks the banner, counts down to the close and hides the node. It never goes back to
 * an earlier phase.
 */
#include "menu/hud/EventBanner.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "menu/hub/MainMenuController.h"

namespace zestora {

// Each part is padded to two digits, so 3725 seconds gives 01:02:05.
std::string EventBanner::ConvertTime(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", GetHours(seconds), GetMinutes(seconds), GetSeconds(seconds));
}

void EventBanner::Awake() {
    const bool isBbq = window.chapter == kBbqChapter;
    button = &Kit::BlankButton(GetNode(), fmt::format("Event{}", window.chapter), {}, {330, 124},
                               [this] { Find<MainMenuController>()->OnClickOpenEventLevelPanel(window.chapter); });
    Node& face = button->Face();
    cloth = &Kit::Image(face, isBbq ? "menu/banner_bbq" : "menu/banner_italy").GetNode();
    Kit::Sway(Kit::Image(*cloth, isBbq ? "menu/grill" : "menu/pizza", {-112, 8}).GetNode());
    Kit::Label(face, Tr(fmt::format("res_name_{}", window.chapter)), {46, 26}, {200, 44}, Kit::Outlined(30));
    countDown = &Kit::Label(face, {}, {46, -16}, {200, 44}, Kit::Outlined(30, Align::Centre, Kit::kYellow));
    lock = &Kit::Icon(face, "icons/lock", {-100, -14}, 76).GetNode();
}

void EventBanner::Start() {
    const bool isOpen = window.IsOpen();
    if (window.IsDone() || !(isOpen || window.OpensWithinADay())) {
        GetNode().SetActive(false);
        return;
    }
    Run(UpdateEvent(isOpen));
}

void EventBanner::ShowLocked(bool locked) {
    lock->SetActive(locked);
    cloth->grey = locked;
    button->interactable = !locked;
}

Task EventBanner::UpdateEvent(bool isOpen) {
    ShowLocked(true);
    // An event that was open at Start skips this wait, whatever UntilOpening returns.
    while (!isOpen && window.UntilOpening() > 0) {
        countDown->Set(ConvertTime(window.UntilOpening()));
        co_await Wait(1);
    }
    ShowLocked(false);
    while (!window.IsDone()) {
        // IsDone ends the loop, not the countdown, so the clamp shows 00:00:00 instead of a
        // negative time if the two differ.
        countDown->Set(ConvertTime(std::max(0, window.UntilClosing())));
        co_await Wait(1);
    }
    GetNode().SetActive(false);
}

}  // namespace zestora
