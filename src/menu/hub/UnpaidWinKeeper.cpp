/*
 * Collects any win still waiting when the application quits, and saves the preferences if it has
 * gold and AddStar returns true.
 */
#include "menu/hub/UnpaidWinKeeper.h"

#include "liveops/goldpass/BattlePassDataController.h"
#include "menu/hub/LevelWin.h"
#include "platform/Preferences.h"

namespace zestora {

void UnpaidWinKeeper::OnApplicationQuit() {
    const std::optional<LevelWin> win = LevelWin::Collect();
    if (win && win->gold > 0 && BattlePassDataController::Instance().AddStar()) Preferences::Instance().Save();
}

}  // namespace zestora
