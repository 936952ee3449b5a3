#include "foundation/data/DataController.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/online/account/LogOutController.h"
#include "foundation/online/account/LoginPanelController.h"
#include "foundation/online/account/SignInOverlay.h"
#include "playtest/gallery/Gallery.h"

namespace zestora {
namespace {

using Kind = LoginPanelController::Kind;

void LoadSave(Driver& game) {
    game.Until("Play");
    DataController::Instance().LoadLocalData();
}

void TypeName(Driver& game) {
    LoadSave(game);
    DatabaseController::Instance().LoginWithFaceBook();
    game.Until("Name");
    game.Type("Marguerite");
}

const Register<GalleryShot> kShots{
    {"account-prompt", [](Driver& game) { LoadSave(game); SpawnPanel<LoginPanelController>(Kind::Prompt); }},
    {"account-sheet", TypeName},
    {"account-overlay", [](Driver& game) { LoadSave(game); SpawnPanel<SignInOverlay>([] {}).ShowProgress(); game.Until("Cancel"); }},
    {"account-alert", [](Driver& game) {
         LoadSave(game);
         AccountAlert::Spawn({.gold = 1240, .ruby = 85}, {.gold = 186500, .ruby = 37});
         game.TapWhenReady("TakeCloud");
     }},
    {"account-reward", [](Driver& game) { LoadSave(game); SpawnPanel<LoginPanelController>(Kind::Reward); }},
    {"account-signed-in", [](Driver& game) {
         TypeName(game);
         game.TapWhenReady("Continue");
         game.Wait(2);
         SpawnPanel<LogOutController>();
     }},
    {"account-signed-out", [](Driver& game) { LoadSave(game); SpawnPanel<LogOutController>(); }},
};

}  // namespace
}  // namespace zestora
