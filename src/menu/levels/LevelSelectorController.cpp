/*
 * Fits the level map to the main restaurants. Init takes a plan from PlanLevelMap, shows its range
 * and places the scroll; the overrides then tell the base map what each level offers and which
 * scene it starts. Opening the key box either completes the restaurant or rebuilds the map with
 * the following range. Wins, keys and the frontier are read afresh from the player's data, not
 * kept here.
 */
#include "menu/levels/LevelSelectorController.h"

#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "menu/boxes/ChallengeBoxPanelController.h"
#include "menu/boxes/KeyBoxBtnController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/levels/LevelRange.h"
#include "menu/levels/TutorialLevels.h"
#include "menu/zones/Zones.h"

namespace zestora {
namespace {

constexpr LevelMap::Pace kPace{.playDelay = 0.6, .minScrollSpeed = 600};
constexpr float kBeforeChallengeBox = 0.5f;

// Used for both the badge on the cake and the offer on the card, so the two agree.
bool IsExtraJobOpen(const LevelData& level) {
    return level.State() == kMaxLevelState &&
           DataController::Instance().GetExtraJobData().IsExtraJob(level.chapter, level.id);
}

}  // namespace

LevelSelectorController::LevelSelectorController() : LevelMap(DataController::Instance(), kPace) {}

void LevelSelectorController::Awake() {
    LevelMap::Awake();
    Card().onFindExtraJob = [this] { OnFindExtraJob(); };
}

void LevelSelectorController::Init(int chapterId) {
    const LevelMapPlan plan = PlanLevelMap(chapterId);
    ShowRange(chapterId, plan.range, plan.focusLevel, plan.hasKeyBox);
    // Must follow ShowRange, which sets the chapter and focus level that GetFocusLevelIndex reads.
    // The map jumps to the focus level, and the plan's scroll target, if there is one, is then
    // reached by a glide from there.
    JumpToLevel(GetFocusLevelIndex());
    if (plan.scrollToLevel) FocusLevel(*plan.scrollToLevel);
}

void LevelSelectorController::ShowRange(int chapterId, const LevelRange& range, int focusLevel, bool withKeyBox) {
    Node& place = ShowLevels(chapterId, range.end, focusLevel, withKeyBox);
    if (withKeyBox) keyBox = &place.Add<KeyBoxBtnController>(*this, range);
}

// Level 1-11 gives its key at the second win, and the second-job walkthrough needs it selected until then.
int LevelSelectorController::GetFocusLevelIndex() const {
    const int focus = LevelMap::GetFocusLevelIndex();
    // A focus of 12 becomes 11 while level 11 has no more than one win; at two wins it stays 12.
    // Any other focus is left alone.
    const bool staysBack =
        Chapter() == 1 && focus == kSecondJobLevel + 1 && store.GetLevelState(1, kSecondJobLevel) <= 1;
    return staysBack ? kSecondJobLevel : focus;
}

void LevelSelectorController::AddLevelBtn(Node& place, const LevelData& level, LevelStanding standing) {
    const LevelMarks marks{.stars = level.State(),
                           .showsKey = standing != LevelStanding::Locked && !level.IsKeyGranted(),
                           .isExtraJob = IsExtraJobOpen(level)};
    place.Add<LevelBtnController>(*this, level.id, standing, marks);
}

LevelOffer LevelSelectorController::OfferOf(const LevelData& level) const {
    // Fewer wins than the maximum always offer Play; the extra job is considered only after that.
    if (level.State() < kMaxLevelState) return LevelOffer::Play;
    return IsExtraJobOpen(level) ? LevelOffer::ExtraJob : LevelOffer::Mastered;
}

std::string LevelSelectorController::ChooseScene(const LevelData& level) {
    // A tutorial scene takes precedence; without one the restaurant's usual scene is used.
    return TakeTutorialScene(level.chapter, level.id).value_or(LevelMap::ChooseScene(level));
}

void LevelSelectorController::FocusCurrentLevel() {
    FocusLevel(store.GetFocusKeyLevel(Chapter()));
    // The message names the loaded level, and without one only the scroll happens.
    if (const auto& selected = LevelDataController::Instance().currentLevel) {
        MessageManager::Instance().SendMessage({ZestoraMessageType::OnFocusLevel, {selected->chapter, selected->id}});
    }
}

void LevelSelectorController::OnFindExtraJob() {
    int level = DataController::Instance().GetExtraJobData().GetExtraJobId(Chapter());
    // The extra job lies beyond the player's highest level, so the search ends at the level that
    // still holds its key.
    if (level > store.GetHighestLevel(Chapter())) {
        FocusCurrentLevel();
        level = store.GetFocusKeyLevel(Chapter());
    } else {
        FocusLevel(level);
    }

    // A level outside the shown range has no button. The way to it leads through the key box, so
    // that is clicked instead.
    if (auto* button = GetLevelBtn(level)) {
        button->OnSelectLevel();
    } else if (keyBox) {
        keyBox->OnClickBox();
    }
}

void LevelSelectorController::OnClickOpenLevelBox() {
    auto& data = DataController::Instance();
    auto& menu = *Find<MainMenuController>();
    // Removed first, so that the next PlanLevelMap no longer holds on to this full range.
    NoteOpenedKeyBox(Chapter());
    // The highest level won is still in the range just closed. With ends at 10 and 20 and level 10
    // won, this gives 10, and FollowingRange below gives 20.
    if (ReachedRange(data, Chapter()).end == data.GetTotalLevelsPerRestaurant(Chapter())) {
        menu.UnlockResAndCollectReward();
        return;
    }
    const int next = data.GetNextLevel(Chapter());
    ShowRange(Chapter(), FollowingRange(data, Chapter()), next, true);
    // Comes after ShowRange because the offset depends on the new number of rows.
    FocusLevel(next);

    // Neither Play nor closing the map may come between: taps wait for the box, and the box keeps its own time.
    menu.DelayBlockLayer(kBeforeChallengeBox);
    ChallengeBoxPanelController::InScene().Init(false, Zones::MilestoneReward(Chapter()), kBeforeChallengeBox);
}

}  // namespace zestora
