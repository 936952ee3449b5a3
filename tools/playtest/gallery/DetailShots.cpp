/*
 * Stages the restaurant's detail panel for the gallery: its levels, key box, challenge box and
 * upgrades, at many points of progress. Most shots go through OpenCafe, which prepares the save
 * and then opens the panel at a tab. Those about a delivery go through DeliverToaster, which
 * starts it and moves time on before it calls OpenCafe. Data is set before the menu opens, and
 * taps come last.
 */
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "menu/boxes/ChallengeBoxPanelController.h"
#include "menu/levels/LevelCard.h"
#include "menu/levels/LevelSelectHelper.h"
#include "menu/upgrades/UpgradeItem.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};

// Opens restaurant 1 with the given wins, gold and tab. The default of 250 gold holds wherever a
// shot does not depend on the amount.
void OpenCafe(Driver& game, int levelsWon, DetailTab tab, int gold = 250) {
    Staging::WinUpTo(game, 1, levelsWon);
    auto& data = DataController::Instance();
    for (const int level : {1, 2, 5}) {
        // Varies the states of a few levels, but only those below levelsWon. With 6 wins all three
        // are set, level 2 to a middling 2; with 5 wins level 5 is left alone, and with 1 none is
        // touched.
        if (level < levelsWon) data.SetLevelState(1, level, level == 2 ? 2 : kMaxLevelState);
    }
    Staging::SkipBoosterHints();
    // Set after the wins, so that the shot shows exactly this amount whatever they brought in.
    data.SetGold(gold);
    Staging::OpenMenu(game);
    Staging::OpenRestaurant(game, 1, tab);
}

// The delivery starts and the time passes before the menu opens, so the panel comes up on the
// outcome. The shots use 0 seconds for one just begun, 70 for one under way and 3600 for one that
// has arrived.
void DeliverToaster(Driver& game, double secondsGone) {
    Staging::LoadSave(game);
    DataController::Instance().SetMachineStage(kToaster.id, 2, 0, false);
    kToaster.StartDelivery();
    game.Skip(secondsGone);
    OpenCafe(game, 16, DetailTab::Machines);
}

void OpenChallengeBox(Driver& game) {
    OpenCafe(game, 5, DetailTab::Levels);
    ChallengeBoxPanelController::InScene().Init(false, {.rubies = 10, .energyMinutes = 15});
}

// A third value, where given, is the time to settle before the picture. It picks the moment of an
// animation: the two shots that tap OpenParcel do the same, but one is taken after 1 second and
// the other after 3.
const Register<GalleryShot> kShots{
    {"detail-levels-first", [](Driver& game) { OpenCafe(game, 1, DetailTab::Levels); }},
    {"detail-save-failed",
     [](Driver& game) {
         DeliverToaster(game, 0);
         // Comes last, so that the staging itself is done before saves begin to fail.
         Staging::FailSaves(game, SaveFailure::DiskFull);
     }},
    {"detail-levels-later", [](Driver& game) { OpenCafe(game, 12, DetailTab::Levels); }},
    {"detail-levels-with-condition",
     [](Driver& game) {
         OpenCafe(game, 7, DetailTab::Levels);
         // A level made up for the picture, so that it does not depend on the packaged ones. Only
         // index 0 of its arrays is filled, to match the 0 given to Show.
         LevelData level;
         level.id = 8;
         level.conditionType[0] = ConditionKind::NoToss;
         level.objectiveType[0] = ObjectiveKind::Hearts;
         level.limit[0] = 90;
         Find<LevelCard>()->Show(level, 0, LevelOffer::Play);
     }},
    {"detail-levels-mastered",
     [](Driver& game) {
         OpenCafe(game, 6, DetailTab::Levels);
         game.TapWhenReady("Level5");
     }},
    {"detail-levels-extra-job",
     [](Driver& game) {
         Staging::LoadSave(game);
         // OpenCafe gives special states to levels 1, 2 and 5 only, so level 15 gets its highest
         // state here, once the save is loaded.
         DataController::Instance().SetLevelState(1, 15, kMaxLevelState);
         OpenCafe(game, 16, DetailTab::Levels);
         game.TapWhenReady("Level15");
     }},
    {"detail-key-box-full",
     [](Driver& game) {
         Staging::WinUpTo(game, 1, 4);
         // The fifth win is staged as a return from the level, not written into the save like the
         // four before it.
         Staging::ReturnFromWin(game, 1, 5);
         Staging::OpenRestaurant(game, 1);
         // This wait is part of the staging, and the shot's usual settling time follows it.
         game.Wait(2.5);
     }},
    {"detail-key-panel",
     [](Driver& game) {
         OpenCafe(game, 3, DetailTab::Levels);
         game.TapWhenReady("KeyBox");
     }},
    {"detail-challenge-box", OpenChallengeBox},
    {"detail-challenge-box-opening",
     [](Driver& game) {
         OpenChallengeBox(game);
         game.TapWhenReady("OpenChallengeBox");
     },
     1.3},
    {"detail-upgrade-hint",
     [](Driver& game) {
         OpenCafe(game, 8, DetailTab::Levels);
         // Opens the hint directly, without waiting for the game to offer it.
         LevelSelectHelper::OpenHelperPanel();
     }},
    {"detail-upgrade-machines", [](Driver& game) { OpenCafe(game, 4, DetailTab::Machines); }},
    {"detail-upgrade-ingredients", [](Driver& game) { OpenCafe(game, 4, DetailTab::Ingredients, 65); }},
    {"detail-upgrade-delivery", [](Driver& game) { DeliverToaster(game, 70); }},
    {"detail-upgrade-delivered", [](Driver& game) { DeliverToaster(game, 3600); }},
    {"detail-upgrade-parcel",
     [](Driver& game) {
         DeliverToaster(game, 3600);
         game.TapWhenReady("ClaimUpgrade");
     }},
    {"detail-upgrade-parcel-opening",
     [](Driver& game) {
         DeliverToaster(game, 3600);
         game.TapWhenReady("ClaimUpgrade");
         game.TapWhenReady("OpenParcel");
     },
     1},
    {"detail-upgrade-maximum",
     [](Driver& game) {
         DeliverToaster(game, 3600);
         game.TapWhenReady("ClaimUpgrade");
         game.TapWhenReady("OpenParcel");
     },
     3},
    {"detail-upgrade-with-rubies",
     [](Driver& game) {
         // The same tab as detail-upgrade-machines, but with 12 gold in place of 250 when Upgrade
         // is tapped.
         OpenCafe(game, 4, DetailTab::Machines, 12);
         game.TapWhenReady("Upgrade");
     }},
};

}  // namespace
}  // namespace zestora
