/*
 * Decides whether the pass is open, from its zone, its start time and the state of the zone's
 * entry level. GoldPass stamps the start, AdvanceTo resets the pass for the next zone, and a start
 * of 0 means that the clock has not begun.
 */
#include "liveops/goldpass/GoldPassGate.h"

#include <array>

#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "platform/Preferences.h"

namespace zestora::GoldPassGate {
namespace {

constexpr std::array<int, kPassCount> kEntryRestaurants{1, 5, 9};  // by zone
constexpr int kEntryLevel = 10;

}  // namespace

void GoldPass() {
    auto& data = DataController::Instance();
    data.CheckCountFrame();
    if (data.TimeGoldPassInstall() == 0) data.SetTimeGoldPassInstall(static_cast<float>(UtcStamp()));
}

bool AdvanceTo(int zone) {
    auto& data = DataController::Instance();
    if (zone != data.GoldPassZone() + 1) return false;
    data.SetGoldPassZone(zone);
    data.SetLevelGoldPass(0);
    data.SetTimeGoldPassInstall(0);
    Preferences::Instance().SetInt(kStarsKey, 0);
    // Must follow SetGoldPassZone, since the zone picks the tables. The save comes last to take in
    // the whole reset.
    BattlePassDataController::Instance().LoadDataDefault();
    data.SaveData(true);
    return true;
}

double SecondsLeft() {
    const double start = DataController::Instance().TimeGoldPassInstall();
    // An unstarted pass has its full time left. A start 1000000 seconds ago leaves 728000.
    return start == 0 ? kLifeTime : start + kLifeTime - UtcStamp();
}

bool IsOpenGoldPass() {
    auto& data = DataController::Instance();
    const int zone = data.GoldPassZone();
    // Also keeps the index into kEntryRestaurants within its three entries.
    if (zone < 0 || zone >= kPassCount) return false;
    return SecondsLeft() > 0 && data.GetLevelState(kEntryRestaurants[zone], kEntryLevel) > 0;
}

Phrase Message() {
    if (SecondsLeft() < 0) return Tr("goldpass_time_out_message");
    const bool leftBehind = Preferences::Instance().GetInt(kZoneKey) < DataController::Instance().GoldPassZone();
    return leftBehind ? Tr("goldpass_completed_message") : Tr("goldpass_locked_message");
}

}  // namespace zestora::GoldPassGate
