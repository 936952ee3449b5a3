/*
 * Keeps the zone on show as a preference and derives from keys and rewards what is open. Current
 * reads the preference or works it out, Next looks for a way on from there, and TravelTo stores
 * the new zone and reloads the menu. Restaurants count from 1 and zones from 0.
 */
#include "menu/zones/Zones.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/shell/SceneController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "menu/detail/DetailPanelController.h"
#include "platform/Preferences.h"

namespace zestora::Zones {
namespace {

constexpr int kUnset = -1;
constexpr std::array<int, kCount> kMilestoneRubies{10, 15, 20};
constexpr std::array<int, kCount> kMilestoneMinutes{15, 30, 45};

int Clamped(int zone) { return std::clamp(zone, 0, kCount - 1); }

// The first restaurant that is still locked, or the last one.
int FrontierRestaurant() {
    auto& data = DataController::Instance();
    int id = 1;
    // The id moves on before it is tested, so the break leaves it on the locked restaurant. If 7
    // is the first locked one, 7 is returned.
    while (data.GetRestaurantById(id + 1)) {
        if (!data.IsRestaurantUnlocked(++id)) break;
    }
    return id;
}

}  // namespace

// Restaurants 1 to 4 give zone 0 and 5 gives zone 1. Restaurant 13 would give 3 and is clamped to
// 2.
int Of(int restaurant) { return Clamped((restaurant - 1) / kRestaurantsPerZone); }

Phrase Name(int zone) { return Tr(fmt::format("zone_name_{}", zone + 1)); }

int Current() {
    auto& preferences = Preferences::Instance();
    const int stored = preferences.GetInt(kZoneKey, kUnset);
    const int zone = stored == kUnset ? Of(FrontierRestaurant()) : Clamped(stored);
    // Writes back a derived or clamped zone, so a stored 5 becomes 2 once.
    if (zone != stored) preferences.SetInt(kZoneKey, zone);
    return zone;
}

void TravelTo(int zone) {
    // Whichever way the player takes, going on to the next zone starts its gold pass; a look at the way does not.
    const bool isWayOn = Next() == zone;
    // The restaurant on show stays behind on its island.
    if (auto* detail = Find<DetailPanelController>()) detail->OnHide();
    DataController::Instance().currentChapter = 0;
    LevelDataController::Instance().lastestPassedLevel.reset();
    // Next() starts from the stored zone, so it had to be asked before this write.
    Preferences::Instance().SetInt(kZoneKey, Clamped(zone));
    if (isWayOn) GoldPassGate::AdvanceTo(zone);
    SceneController::Instance().LoadScene(kMainMenuScene, true);
}

std::optional<int> Next() {
    auto& data = DataController::Instance();
    const int current = Current();
    // This is the current zone's fourth restaurant, number 4 for zone 0, and it must have been
    // rewarded.
    if (!data.HasRestaurantRewarded(FirstRestaurant(current + 1) - 1)) return std::nullopt;
    const int keys = data.GetTotalKeyGranted();
    // The farthest zone wins: from zone 0, 270 keys lead straight to zone 2 and 130 to zone 1.
    // From the last zone the loop has no turn.
    for (int zone = kCount - 1; zone > current; --zone) {
        if (keys >= unlockKeyInZone[zone]) return zone;
    }
    return std::nullopt;
}

bool IsRestaurantOpen(int restaurant) {
    auto& data = DataController::Instance();
    return data.IsRestaurantUnlocked(restaurant) && data.KeyBoxChapter() >= restaurant;
}

Reward MilestoneReward(int restaurant) {
    // Restaurant 13 is the last with a reward, 20 rubies and 45 minutes.
    if (restaurant > FirstRestaurant(kCount)) return {};
    const int zone = Of(restaurant);
    return {.rubies = kMilestoneRubies[zone], .energyMinutes = kMilestoneMinutes[zone]};
}

}  // namespace zestora::Zones
