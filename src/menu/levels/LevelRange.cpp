/*
 * Works out from the player's progress which range of levels a map shows and where it looks.
 * RangeFromReached finds the range and counts its keys, and PlanLevelMap combines that with the
 * note of a waiting key box, kept in Preferences under a key per chapter. NoteFilledKeyBox writes
 * that note and NoteOpenedKeyBox removes it.
 */
#include "menu/levels/LevelRange.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr int kRowsInView = 3;
constexpr int kScrollMargin = 14;

// Holds the last level of the range whose box is waiting.
std::string WaitingBoxKey(int chapter) { return fmt::format("key_box_waiting_{}", chapter); }

// With no ranges the result is end 0 and keys 0, which IsFull counts as full.
LevelRange RangeFromReached(RestaurantStore& store, int chapter, int rangesOn) {
    const std::vector<int> ends = store.GetLevelProgressUnlock(chapter);
    if (ends.empty()) return {};
    // With ends at 10, 20 and 30, a highest level of 10 is still in the first range and 11 is in
    // the second.
    const auto reached = std::ranges::lower_bound(ends, store.GetHighestLevel(chapter)) - ends.begin();

    // Clamped to the last range, also when the highest level lies beyond every end.
    LevelRange range{.end = ends[std::min(reached + rangesOn, std::ssize(ends) - 1)]};
    for (const LevelData& level : LevelDataController::Instance().GetLevels(chapter)) {
        // A level grants one key, once its wins reach level.key, so a range is full when keys
        // equal levels.
        if (level.id <= range.end && store.GetLevelState(chapter, level.id) >= level.key) ++range.keys;
    }
    return range;
}

}  // namespace

LevelRange ReachedRange(RestaurantStore& store, int chapter) { return RangeFromReached(store, chapter, 0); }

LevelRange FollowingRange(RestaurantStore& store, int chapter) { return RangeFromReached(store, chapter, 1); }

int FrontierLevel(RestaurantStore& store, int chapter) {
    const int highest = store.GetHighestLevel(chapter);
    const int next = store.GetNextLevel(chapter);
    if (highest < next) return next;
    // No level follows the highest one. One past the total makes the whole restaurant read as
    // passed: 41 for 40 levels.
    return highest < 2 ? highest : store.GetTotalLevelsPerRestaurant(chapter) + 1;
}

void NoteFilledKeyBox(const LevelData& won) {
    const LevelRange range = ReachedRange(DataController::Instance(), won.chapter);
    // Needs the win that granted a key just now; replaying a level in a full range must not make
    // an opened box wait again.
    if (won.IsJustGrantKey() && range.IsFull()) Preferences::Instance().SetInt(WaitingBoxKey(won.chapter), range.end);
}

void NoteOpenedKeyBox(int chapter) { Preferences::Instance().DeleteKey(WaitingBoxKey(chapter)); }

LevelMapPlan PlanLevelMap(int chapter) {
    auto& data = DataController::Instance();
    const auto& won = LevelDataController::Instance().lastestPassedLevel;
    const bool isWonHere = won && won->chapter == chapter;

    LevelMapPlan plan{.range = ReachedRange(data, chapter)};
    const bool isBoxWaiting = Preferences::Instance().GetInt(WaitingBoxKey(chapter)) == plan.range.end;
    if (plan.range.IsFull() && !isBoxWaiting) plan.range = FollowingRange(data, chapter);
    // A range still full after the step above shows its box only until the restaurant's reward has
    // been taken.
    plan.hasKeyBox = !plan.range.IsFull() || !data.HasRestaurantRewarded(chapter);

    const int next = data.GetNextLevel(chapter);
    const int keyLevel = data.GetFocusKeyLevel(chapter);
    // With a range ending at 10 and the key level at 4, next level 7 is focused. If next is 11,
    // outside the range, focus falls back to 4.
    plan.focusLevel = keyLevel <= next && next <= plan.range.end ? next : std::min(plan.range.end, keyLevel);

    // A full box matters more than the level just won, so the map goes to the end of the range.
    if (plan.range.IsFull() && plan.hasKeyBox) {
        plan.scrollToLevel = plan.range.end;
    } else if (isWonHere) {
        plan.scrollToLevel = won->id;
    }
    return plan;
}

int GetContentScrollPos(int level, int rowCount) {
    const int row = (level - 1) / kLevelsPerRow;
    const bool isNearTheEnd = rowCount >= kRowsInView && row >= rowCount - 2;
    // Tested first, so the last two rows share one offset. With 5 rows, levels 1 to 6 give 0,
    // level 7 gives 241, and levels 10 to 15 give 468.
    if (isNearTheEnd) return (rowCount - kRowsInView) * kLevelRowHeight + kScrollMargin;
    return row < 2 ? 0 : (row - 1) * kLevelRowHeight + kScrollMargin;
}

}  // namespace zestora
