/*
 * Sets up and lists the scenes to be measured, together with what keeps each one busy.
 * StageBenchPlayer prepares the save first; each scene's prepare then adds what that scene needs
 * before it loads, and its play drives the game afterwards. The entries hold functions that run
 * later, so they capture the zone or the kitchen's name by value. All of them act on the same game
 * and preferences, so a setting stays until something else replaces it.
 */
#include "playtest/bench/BenchScenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelRules.h"
#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Panel.h"
#include "foundation/shell/SceneController.h"
#include "menu/hub/EventWindow.h"
#include "menu/hub/MainMenuController.h"
#include "menu/street/RestaurantCollection.h"
#include "menu/zones/IslandPanelController.h"
#include "menu/zones/Zones.h"
#include "platform/Preferences.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/OpenKitchen.h"
#include "playtest/staging/StagedEvent.h"
#include "playtest/staging/Staging.h"
#include "stations/kitchen/KitchenFile.h"
#include "store/offers/MilestoneOffer.h"

namespace zestora {
namespace {

constexpr int kBenchRestaurant = 12;
constexpr int kMenuBusyFrame = 240;
constexpr int kKitchenBusyFrame = 1800;
// Twice as quick as the yardstick player, so that more is in the air at once.
constexpr Pace kQuickHands{.tapSeconds = 0.2, .reactionSeconds = 0.1};

void BrowseStreet(Driver& game, int zone) {
    // Goes through the zone's restaurants twice, the remainder leading back to the first one.
    for (int card = 0; card < 2 * Zones::kRestaurantsPerZone; ++card) {
        // Pop-ups are closed before each card, as one may have opened during the wait.
        for (Panel* popUp : FindAll<Panel>()) popUp->CloseAtOnce();
        const int restaurant = Zones::FirstRestaurant(zone) + card % Zones::kRestaurantsPerZone;
        // Takes the restaurant before the one wanted, hence the minus one.
        Find<MainMenuController>()->Street().SelectAfter(restaurant - 1);
        game.Wait(2);
    }
    game.Tap("SideMenu");
    game.Wait(2);
}

BenchScene Menu(int zone) {
    return {fmt::format("Menu{}", zone + 1), kMainMenuScene,
            [zone](Driver&) { Preferences::Instance().SetInt(kZoneKey, zone); },
            [zone](Driver& game) { BrowseStreet(game, zone); }, kMenuBusyFrame};
}

// Fully upgraded, with a guest at every seat who orders three dishes.
BenchScene Kitchen(const std::string& name) {
    // The kitchen is loaded when the scene is prepared, not when the list is made, and value()
    // throws if there is none. The name serves as both label and scene.
    return {name, name, [name](Driver& game) { PrepareKitchen(game, LoadKitchen(name).value(), kMaxUpgradeLevel); },
            [](Driver& game) { PlayUntilDecided(game, kQuickHands); }, kKitchenBusyFrame};
}

}  // namespace

void StageBenchPlayer(Driver& game) {
    Staging::WinUpTo(game, kBenchRestaurant, 15);
    Staging::OpenSettledMenu(game);
    kChallengeBoxOffer.Open();
    kUnlockRestaurantOffer.Open();
    DataController::Instance().GetGameData().canShowRemoveAds = 1;
    auto& preferences = Preferences::Instance();
    // The first run is put seven days back and the stamp of each event window one day back, so the
    // menu sees a player who is not new.
    preferences.SetFloat(EventWindow::kFirstRunKey, static_cast<float>(UtcStamp() - 7 * kSecondsPerDay));
    for (const EventWindow& window : kEventWindows) {
        preferences.SetFloat(window.stampKey, static_cast<float>(UtcStamp() - kSecondsPerDay));
    }
}

void VisitPanels(Driver& game, const std::function<void()>& draw) {
    // The last zone is set before the menu opens.
    Preferences::Instance().SetInt(kZoneKey, Zones::kCount - 1);
    Staging::OpenMenu(game);
    for (const char* button : {"Shop", "GoldPass", "IceCreamTruck", "Islands"}) {
        // Closes the previous panel, so that each picture is drawn with one panel over the street
        // and not a pile of them.
        for (Panel* panel : FindAll<Panel>()) panel->CloseAtOnce();
        // A missing button is logged and the visit goes on, so draw is still called for it.
        if (!game.TapWhenReady(button)) Log::Error("The menu has no {} to tap", button);
        game.Wait(1);
        draw();
    }
    for (const DetailTab tab : {DetailTab::Levels, DetailTab::Machines, DetailTab::Ingredients}) {
        Staging::OpenRestaurant(game, kBenchRestaurant, tab);
        draw();
    }
}

std::vector<BenchScene> BenchScenes() {
    std::vector<BenchScene> scenes;
    for (int zone = 0; zone < Zones::kCount; ++zone) scenes.push_back(Menu(zone));
    // The islands need no preparation, and without a busyFrame theirs is 0.
    scenes.push_back({"Islands", kIslandPickerScene, [](Driver&) {}, [](Driver& game) { game.Wait(5); }});
    for (const std::string& name : KitchenNames()) scenes.push_back(Kitchen(name));
    return scenes;
}

}  // namespace zestora
