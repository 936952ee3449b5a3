/*
 * Redraws its node from scratch on each call. It loads the pass, compares the stored zone with the
 * player's gold-pass zone, and then draws a bar, a lock or nothing; the result tells the caller
 * whether a bar was drawn.
 */
#include "liveops/goldpass/GoldPassPosition.h"

#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/kit/Kit.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "platform/Preferences.h"

namespace zestora {

bool GoldPassPosition::Init() {
    auto& pass = BattlePassDataController::Instance();
    pass.LoadDataDefault();
    // With zone 3 stored and the player's at 5 this is -2, a zone already passed, which shows a
    // full bar whatever the loaded pass holds.
    const int zonesAhead = Preferences::Instance().GetInt(kZoneKey) - DataController::Instance().GoldPassZone();
    const bool isPast = zonesAhead < 0;
    const int level = isPast ? BattlePassDataController::MAX_BPLEVEL : pass.LevelGoldPass();
    const int maxLevel = isPast ? BattlePassDataController::MAX_BPLEVEL : std::ssize(pass.Levels());
    const bool isLocked = level == 0 && !GoldPassGate::IsOpenGoldPass();
    const bool showsBar = zonesAhead <= 0 && maxLevel > 0 && !isLocked;

    GetNode().DestroyChildren();
    if (showsBar) Kit::Bar(GetNode(), {0, -62}, {148, 42}, Kit::Tone::Gold).SetProgress(level, maxLevel);
    if (isLocked) Kit::Icon(GetNode(), "icons/lock", {48, 46}, 60);
    return showsBar;
}

}  // namespace zestora
