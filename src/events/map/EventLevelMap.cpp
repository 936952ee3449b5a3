/*
 * Shows one stretch of an event's levels at a time and pays the key box that closes it. Init works
 * out the stretch from the highest level and the last opened box, then sets the focus. Opening the
 * box records it, shows the reward and runs Init again, which now finds the box opened and moves
 * on.
 */
#include "events/map/EventLevelMap.h"

#include <algorithm>

#include "events/data/EventBoxes.h"
#include "events/data/EventDataController.h"
#include "events/map/EventLevelBoxController.h"
#include "events/map/EventLevelBtnController.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "menu/detail/DetailLook.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr LevelMap::Pace kPace{.playDelay = 1, .minScrollSpeed = 500};
constexpr const char* kLevelPlayedKey = "level_played";

}  // namespace

EventLevelMap::EventLevelMap()
    : LevelMap(EventDataController::Instance(), kPace), events(EventDataController::Instance()) {}

void EventLevelMap::Init(int chapterId) {
    events.currentChapter = chapterId;
    // With a highest level of 5, the group is 0. If box 0 is opened, the next range is shown; if
    // not, the reached range stays so that its box can still be opened.
    const bool isBoxOpened = events.HasRestaurantRewarded(chapterId, GroupOf(events.GetHighestLevel(chapterId)));
    const LevelRange range = isBoxOpened ? FollowingRange(events, chapterId) : ReachedRange(events, chapterId);
    // False only when the range is full and its box already opened, so there is nothing left to
    // collect.
    const bool hasKeyBox = !range.IsFull() || !isBoxOpened;

    Card().ShowOnePass();
    // The focus level is capped at the end of the range, as levels beyond it are not shown.
    Node& place = ShowLevels(chapterId, range.end, std::min(range.end, events.GetFocusKeyLevel(chapterId)), hasKeyBox);
    if (hasKeyBox) place.Add<EventLevelBoxController>(*this, range);

    JumpToLevel(GetFocusLevelIndex());
    const auto& won = LevelDataController::Instance().lastestPassedLevel;
    // A full box takes the focus ahead of the level just won. A win in another chapter is ignored.
    if (range.IsFull() && hasKeyBox) {
        FocusLevel(range.end);
    } else if (won && won->chapter == chapterId) {
        FocusLevel(won->id);
    }
}

void EventLevelMap::OnClickOpenLevelBox() {
    // Read once, so that the note, the reward and the check for the last level agree on the same
    // box.
    const int highest = events.GetHighestLevel(Chapter());
    // Noted first, so that the pop-up saves the note together with the reward.
    events.SetRestaurantRewarded(Chapter(), GroupOf(highest));
    if (auto reward = BoxRewardAfter(highest)) ShowReward(std::move(*reward));

    // After the last level there is no further group to show, so the map stays and the event is
    // reported as complete.
    if (highest < events.GetTotalLevelsPerRestaurant(Chapter())) {
        Init(Chapter());
    } else {
        FirebaseServiceController::Instance().TrackingEvent(Chapter(), "complete");
    }
}

bool EventLevelMap::IsPassed(const LevelData& level) const { return events.GetLevelState(level.chapter, level.id) > 0; }

void EventLevelMap::AddLevelBtn(Node& place, const LevelData& level, LevelStanding standing) {
    place.Add<EventLevelBtnController>(*this, level.id, standing, IsPassed(level));
}

LevelOffer EventLevelMap::OfferOf(const LevelData& level) const {
    return IsPassed(level) ? LevelOffer::Passed : LevelOffer::Play;
}

void EventLevelMap::OnPlayAccepted(const LevelData& level) {
    DetailLook::Pop(Card().PlayButton());
    // Holds chapter, level and the level's state before this play: level 7, not yet won, ends in
    // "_7_0".
    const std::string played =
        fmt::format("{}_{}_{}", level.chapter, level.id, events.GetLevelState(level.chapter, level.id));
    Preferences::Instance().SetString(kLevelPlayedKey, played);
    const auto& analytics = FirebaseServiceController::Instance();
    analytics.FASetUserProperty(kLevelPlayedKey, played);
    analytics.TrackingEvent(level.chapter, "play");
}

}  // namespace zestora
