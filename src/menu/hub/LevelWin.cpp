#include "menu/hub/LevelWin.h"

#include <utility>

#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/Payout.h"
#include "menu/levels/LevelRange.h"

namespace zestora {

std::optional<LevelWin> LevelWin::Collect() {
    auto& levels = LevelDataController::Instance();
    // The record outlives the payment, because the level map reads it, but not the visit to the menu.
    if (levels.isWinPaid) levels.lastestPassedLevel.reset();
    levels.isWinPaid = levels.lastestPassedLevel.has_value();
    if (!levels.lastestPassedLevel) return std::nullopt;

    auto& data = DataController::Instance();
    const LevelData& passed = *levels.lastestPassedLevel;
    const bool isExtraLevel = passed.State() == kMaxLevelState;
    const int experience = passed.GetRewardExperience();
    data.SetLevelState(passed.chapter, passed.id, passed.State() + 1);

    LevelWin win{.chapter = passed.chapter, .level = passed.id, .state = passed.State()};
    if (IsEventChapter(win.chapter)) return win;

    if (!isExtraLevel) NoteFilledKeyBox(passed);
    win.gold = std::exchange(levels.collectedGold, 0);
    win.rubies = isExtraLevel ? 0 : win.state;
    win.experience = experience;
    // The level-up panel presents these rubies, but they are the player's even if it never opens. The top level has
    // no next one, however much experience it gathers.
    const bool levelsUp =
        data.Level() < kMaxPlayerLevel && data.GetRemainExperience() + experience >= data.GetLevelUpExperience();
    if (levelsUp) KeepUnclaimed({{kRubyId, kLevelUpRubies}});
    data.SetRuby(data.Ruby() + win.rubies);
    data.SetGold(data.Gold() + win.gold);
    data.SetExperience(data.Experience() + win.experience);
    if (data.SaveData(true)) UnpaidWin::Forget();
    if (win.rubies > 0) FirebaseServiceController::Instance().TrackingEarnRuby("ruby.state", win.rubies);
    return win;
}

}  // namespace zestora
