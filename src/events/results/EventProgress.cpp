/*
 * Draws the strip of levels that leads to a key box, with a heading above it and the remaining
 * time below. The played level's id selects the group, and AddStop draws each level from the
 * stored event state. That state must therefore be up to date before AddEventProgress is called.
 */
#include "events/results/EventProgress.h"

#include "events/EventLook.h"
#include "events/data/EventBoxes.h"
#include "events/data/EventDataController.h"
#include "foundation/config/LevelData.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

constexpr float kStopPitch = 156;
constexpr float kStopScale = 0.6f;
constexpr float kNextStopScale = 0.75f;
constexpr float kStopInterval = 0.08f;

Node& AddStop(Node& strip, int chapter, int level, Vec2 at) {
    auto& events = EventDataController::Instance();
    const bool isPassed = events.GetLevelState(chapter, level) > 0;
    // Passed takes precedence, so a level is never both passed and next; one that is neither is
    // drawn as locked.
    const bool isNext = !isPassed && level == events.GetNextLevel(chapter);

    Node& stop = strip.AddChild(fmt::format("Stop{}", level), at).Scaled(isNext ? kNextStopScale : kStopScale);
    if (isNext) Kit::Pulse(Kit::Image(stop, "events/focus").GetNode());
    Kit::Image(stop, isPassed ? "events/stop_passed" : isNext ? "events/stop_next" : "events/stop_locked");
    Kit::Label(stop, std::to_string(level), {0, 4}, {140, 100}, Kit::Outlined(84));
    // The next level has its pulsing focus instead of a mark.
    if (!isNext) {
        Kit::Icon(stop, isPassed ? "icons/tick" : "icons/lock", {62, -66}, 96).GetNode().name =
            isPassed ? "Tick" : "Lock";
    }
    return stop;
}

}  // namespace

void AddEventProgress(Node& body, const LevelData& played, Phrase heading) {
    const float middle = kEventResultButtons.x;
    Kit::Label(body, std::move(heading), {middle, 228}, {900, 70}, Kit::Ink(44));
    EventLook::AddTimeLeft(body, played.chapter, {middle + 14, -98});

    Node& strip = Kit::Box(body, "kit/inset", {middle, 68}, {980, 220}).GetNode();
    Kit::Box(strip, "kit/bar", {}, {kLevelsPerBox * kStopPitch, 36});
    // Index 0 lies half the bar's length left of the middle and index kLevelsPerBox half right of
    // it. With five levels that is -390 and 390, so the chest sits at the bar's end.
    const auto placeOf = [](int index) {
        return Vec2((static_cast<float>(index) - kLevelsPerBox / 2.f) * kStopPitch, 0);
    };
    // Level numbers start at 1: with five levels to a box, group 1 begins at level 6.
    const int first = GroupOf(played.id) * kLevelsPerBox + 1;
    for (int i = 0; i < kLevelsPerBox; ++i) {
        Kit::PopIn(AddStop(strip, played.chapter, first + i, placeOf(i)), static_cast<float>(i + 2) * kStopInterval);
    }
    Kit::Glow(strip, placeOf(kLevelsPerBox), 220, Kit::kYellow);
    Kit::Sway(Kit::Icon(strip, "icons/chest", placeOf(kLevelsPerBox), 150).GetNode());
}

}  // namespace zestora
