/*
 * Registers the shots of the main menu, its street of restaurants and the panels over it.
 * ShowStreet does the shared work: it stages the wins, zone and balances, opens the menu and
 * returns its controller, on which a shot then acts or over which it taps. A second list, built at
 * run time, has one shot for each restaurant front. Shots that change what the menu reads while
 * opening load it again afterwards, and a reference from ShowStreet must not be used past that
 * point.
 */
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/shell/SceneController.h"
#include "menu/hub/EventWindow.h"
#include "menu/hub/LevelUpPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/street/RestaurantCollection.h"
#include "menu/zones/IslandPanelController.h"
#include "menu/zones/UnlockPanels.h"
#include "menu/zones/Zones.h"
#include "platform/Preferences.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

// The street with nothing open over it.
MainMenuController& ShowStreet(Driver& game, int chapter = 1, int level = 15) {
    // Wins come first, then the zone that holds the chapter and the balances, and the menu last,
    // so that it opens with all of them in place.
    Staging::WinUpTo(game, chapter, level);
    Preferences::Instance().SetInt(kZoneKey, Zones::Of(chapter));
    DataController::Instance().SetGold(1240);
    DataController::Instance().SetRuby(37);
    Staging::SkipOpeningOffer();
    Staging::OpenMenu(game);
    return *Find<MainMenuController>();
}

GalleryShot Front(int restaurant) {
    // The number is padded to two digits because contact sheets go by name: 02 sorts before 10,
    // while a bare 2 would come after it. The street selects what follows the given restaurant,
    // hence restaurant - 1.
    return {fmt::format("menu-street-{:02}", restaurant),
            [restaurant](Driver& game) { ShowStreet(game, restaurant).Street().SelectAfter(restaurant - 1); }, 2.5};
}

const Register<GallerySeries> kFronts{{[] {
    std::vector<GalleryShot> shots;
    // The last front is the first restaurant of the zone numbered kCount, and the bound includes
    // it.
    for (int id = 1; id <= Zones::FirstRestaurant(Zones::kCount); ++id) shots.push_back(Front(id));
    return shots;
}}};

const Register<GalleryShot> kShots{
    {"menu-street-end", [](Driver& game) { ShowStreet(game).Street().SelectAfter(4); }},
    {"menu-save-failed",
     [](Driver& game) {
         ShowStreet(game);
         Staging::FailSaves(game, SaveFailure::DiskFull);
     }},
    {"menu-side-menu",
     [](Driver& game) {
         ShowStreet(game);
         game.Tap("SideMenu");
     }},
    {"menu-event-banners",
     [](Driver& game) {
         ShowStreet(game);
         auto& preferences = Preferences::Instance();
         // The first run lies 6.5 days back, one event's stamp a day back and the other's half a
         // day ahead, so the two banners are in different states. The menu is opened again below
         // because the first one was built before these stamps.
         preferences.SetFloat(EventWindow::kFirstRunKey, static_cast<float>(UtcStamp() - 6.5 * kSecondsPerDay));
         preferences.SetFloat(kEventWindows[0].stampKey, static_cast<float>(UtcStamp() - kSecondsPerDay));
         preferences.SetFloat(kEventWindows[1].stampKey, static_cast<float>(UtcStamp() + kSecondsPerDay / 2));
         Staging::OpenMenu(game);
     }},
    {"menu-rewards-flying",
     [](Driver& game) {
         // A handle goes empty when its menu is destroyed. The wait below needs that as well as a
         // menu found, or it could end at once on the old menu.
         const Handle<MainMenuController> old = ShowStreet(game);
         auto& levels = LevelDataController::Instance();
         // Recorded while the first menu is already up, so that the reloaded one is the first to
         // find the new win.
         levels.RecordWin(*levels.GetLevelData(1, 3), 180);
         SceneController::Instance().LoadScene(kMainMenuScene, false);
         game.WaitFor([&] { return !old && Find<MainMenuController>(); });
     },
     1.5},
    {"menu-level-up",
     [](Driver& game) {
         ShowStreet(game);
         SpawnPanel<LevelUpPanelController>(12, 3);
     }},
    {"menu-energy",
     [](Driver& game) {
         Staging::LoadSave(game);
         // The save is loaded before this and the menu opened after it, so that the menu comes up
         // with no energy left.
         DataController::Instance().SetEnergy(0);
         ShowStreet(game);
         game.Tap("BuyEnergy");
     }},
    {"menu-restaurant-locked", [](Driver& game) { ShowStreet(game).OnSelectRestaurant(2); }},
    {"menu-coming-soon", [](Driver& game) { ShowStreet(game).OnSelectRestaurant(14); }},
    {"menu-restaurant-completed",
     [](Driver& game) {
         MainMenuController& menu = ShowStreet(game, 1, 20);
         DataController::Instance().currentChapter = 1;
         menu.UnlockResAndCollectReward();
     }},
    {"menu-zone-locked", [](Driver& game) { ShowStreet(game).OnClickSwitchZone(); }},
    {"menu-zone-next",
     [](Driver& game) {
         ShowStreet(game);
         SpawnPanel<ZoneUnlockPanelController>(1);
     }},
    {"menu-zone-welcome", [](Driver& game) { ShowStreet(game, 5); }, 0},
    {"menu-islands",
     [](Driver& game) {
         ShowStreet(game);
         game.Tap("Islands");
     }},
    {"menu-island-screen",
     [](Driver& game) {
         ShowStreet(game);
         // Loads the scene directly instead of going through the Islands panel, then waits until
         // the scene's own name can be found.
         SceneController::Instance().LoadScene(kIslandPickerScene, false);
         game.Until(kIslandPickerScene);
     }},
};

}  // namespace
}  // namespace zestora
