/*
 * Registers the shots of the gold pass, daily reward, free gifts, profile and gift codes. They all
 * go through Visit, which gives the player progress and balances, opens the menu and then taps a
 * list of controls in order, so a shot is mostly the path of taps to its panel. VisitWithPass
 * first adds a purchased pass and a player name to the loaded save. Whatever the menu shows has to
 * be set before Visit opens it.
 */
#include "engine/core/Log.h"
#include "foundation/data/DataController.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "liveops/profile/PlayerProfile.h"
#include "platform/Preferences.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

// Seconds after a tap for the panel it opens to come to rest before the next control is tapped.
constexpr double kBetweenTaps = 1;

// A player some days into the game, who then taps these controls in the menu.
void Visit(Driver& game, std::initializer_list<const char*> taps) {
    Staging::WinUpTo(game, 1, 15);
    auto& data = DataController::Instance();
    data.SetGold(1240);
    data.SetRuby(37);
    data.SetLevelGoldPass(4);
    // Replaces the list of claims. The first entry depends on whether pass 0 has been purchased,
    // so VisitWithPass has to add the purchase before it calls Visit.
    data.GetBattlePassData().ClaimedDatas = {{1, data.GPPurchaseZone(0), true}, {2, false, true}};
    Preferences::Instance().SetInt(GoldPassGate::kStarsKey, 2);
    Preferences::Instance().SetInt("received_progress", 4);
    Staging::SkipOpeningOffer();
    Staging::OpenMenu(game);
    for (const char* name : taps) {
        // A missed tap is logged and the visit goes on, so the shot is still taken and the log
        // names the control that was not reached.
        if (!game.TapWhenReady(name)) Log::Error("No tap reaches {}", name);
        game.Wait(kBetweenTaps);
    }
}

void VisitWithPass(Driver& game, std::initializer_list<const char*> taps) {
    // The purchase and the name are added to a loaded save, so loading comes first.
    Staging::LoadSave(game);
    DataController::Instance().AddGoldPassPurchase(0);
    PlayerProfile::SetName("Saffron");
    Visit(game, taps);
}

const Register<GalleryShot> kShots{
    {"rewards-menu", [](Driver& game) { Visit(game, {"SideMenu"}); }},
    {"rewards-pass",
     [](Driver& game) {
         // The shot needs no settle time, because Visit already waits a second after its last tap.
         Visit(game, {"GoldPass", "Vip4"});
     },
     0},
    {"rewards-pass-bought", [](Driver& game) { VisitWithPass(game, {"GoldPass"}); }},
    {"rewards-pass-offer",
     [](Driver& game) {
         Visit(game, {"GoldPass", "GetGoldPass"});
     }},
    {"rewards-pass-info",
     [](Driver& game) {
         Visit(game, {"GoldPass", "Info"});
     }},
    {"rewards-daily",
     [](Driver& game) {
         Visit(game, {"SideMenu", "DailyReward"});
     }},
    {"rewards-free-gifts",
     [](Driver& game) {
         Visit(game, {"FreeGifts", "WatchGift1"});
     },
     7},
    {"rewards-profile-avatars",
     [](Driver& game) {
         Visit(game, {"Profile", "Avatar5"});
     }},
    {"rewards-profile-frames",
     [](Driver& game) {
         VisitWithPass(game, {"Profile", "FramesTab", "Frame1"});
     }},
    {"rewards-code",
     [](Driver& game) {
         Visit(game, {"SideMenu", "Settings", "GiftCode"});
     }},
    {"rewards-code-refused",
     [](Driver& game) {
         Visit(game, {"SideMenu", "Settings", "GiftCode", "Redeem"});
     }},
    {"rewards-code-offline",
     [](Driver& game) {
         Visit(game, {"SideMenu", "Settings", "GiftCode"});
         // Goes offline after the code prompt is open, so that redeeming is the first step to meet
         // the missing connection.
         game.SetOffline(true);
         if (!game.TapWhenReady("Redeem")) Log::Error("No tap reaches Redeem");
         game.Wait(kBetweenTaps);
     }},
};

}  // namespace
}  // namespace zestora
