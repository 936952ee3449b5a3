/*
 * Stages the account panels for the gallery: the sign-in prompt, the name entry, the progress
 * overlay, the choice between two saves, the reward, and the states after signing in and out. Each
 * shot first opens the menu on a save with some progress, then raises its panel directly or gets
 * there by taps. The gallery command gives each shot a new Driver and takes the picture when the
 * stage function has returned.
 */
#include "engine/scene/Find.h"
#include "foundation/data/GameData.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/LogOutController.h"
#include "foundation/online/account/LoginPanelController.h"
#include "foundation/online/account/SignInOverlay.h"
#include "foundation/shell/settings/SettingPanelController.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

using Kind = LoginPanelController::Kind;

// The progress and the skipped offer are settled before the menu opens, since it opens on that
// state.
void OpenMenu(Driver& game) {
    Staging::WinUpTo(game, 1, 3);
    Staging::SkipOpeningOffer();
    Staging::OpenMenu(game);
}

// Waits for the name field before typing, so that the letters have somewhere to go. It serves as a
// shot itself and as the first half of account-signed-in.
void TypeName(Driver& game) {
    OpenMenu(game);
    Find<SettingPanelController>()->OnLoginClick();
    game.Until("Name");
    game.Type("Marguerite");
}

const Register<GalleryShot> kShots{
    {"account-prompt",
     [](Driver& game) {
         OpenMenu(game);
         SpawnPanel<LoginPanelController>(Kind::Prompt);
     }},
    {"account-sheet", TypeName},
    {"account-overlay",
     [](Driver& game) {
         OpenMenu(game);
         SpawnPanel<SignInOverlay>([] {}).ShowProgress();
         game.Until("Cancel");
     }},
    {"account-alert",
     [](Driver& game) {
         OpenMenu(game);
         AccountAlert::Spawn({.gold = 1240, .ruby = 85}, {.gold = 186500, .ruby = 37});
         game.TapWhenReady("TakeCloud");
     }},
    {"account-reward",
     [](Driver& game) {
         OpenMenu(game);
         SpawnPanel<LoginPanelController>(Kind::Reward);
     }},
    {"account-signed-in",
     [](Driver& game) {
         TypeName(game);
         game.TapWhenReady("Continue");
         game.Until("LogOut");
     }},
    {"account-signed-out",
     [](Driver& game) {
         OpenMenu(game);
         SpawnPanel<LogOutController>();
     }},
};

}  // namespace
}  // namespace zestora
