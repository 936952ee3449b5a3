/*
 * Keeps a table of walkthroughs, each with a function that brings the game to its start. Most of
 * these are built from two routes: Win returns to the menu from a level just won, and
 * OpenMenuAfter opens the menu with earlier wins and some gold in place. Both go through ComeUpTo,
 * which sets up the wins and puts aside what would otherwise show first.
 */
#include "playtest/staging/OpenWalkthrough.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "menu/hub/LevelUpPanelController.h"
#include "menu/upgrades/MachineUpgradeController.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

constexpr int kFirstRestaurantTutorial = 202;
constexpr int kPlentyOfGold = 1000;

DataController& Data() { return DataController::Instance(); }

// Marks the hints and the popup of each unlocked booster as seen. Locked ones are left alone, so a
// booster unlocked later can still be introduced.
void SkipUnlockedBoosters() {
    for (const ItemType booster : Data().GetAllItemIds()) {
        if (!Data().IsItemUnlocked(booster)) continue;
        Staging::SkipBoosterHints(booster);
        Data().SetUnlockPopupShown(booster);
    }
}

void ComeUpTo(Driver& game, int level) {
    Staging::WinUpTo(game, 1, level);
    Staging::AllowWalkthroughs(game);
    Staging::SkipOpeningOffer();
    // The result is dropped; the call is made for its effect. It is left out at level 0, the state
    // from which FirstRestaurant wins level 1 and needs this tutorial still to come.
    if (level > 0) Data().HasRestaurantTutorial(kFirstRestaurantTutorial);
    // Comes after the wins, so that it goes by what they have unlocked.
    SkipUnlockedBoosters();
}

// Only the levels before this one are set up as past, so whatever this win brings is still new. If
// a level-up panel opened, its reward is claimed to clear the way.
void Win(Driver& game, int level) {
    ComeUpTo(game, level - 1);
    Staging::ReturnFromWin(game, 1, level);
    if (Find<LevelUpPanelController>()) game.TapWhenReady("Claim");
}

void FirstRestaurant(Driver& game) {
    Win(game, 1);
    Staging::AllowHints(game);
}

void Tools(Driver& game) {
    OpenMenuAfter(game, 3, kPlentyOfGold);
    Staging::OpenRestaurant(game, 1);
}

// Starts like Tools, but the plate machine is already at stage 2, which leaves the toaster to be
// shown alone.
void ToasterAlone(Driver& game) {
    OpenMenuAfter(game, 3, kPlentyOfGold);
    Data().SetMachineStage(kPlateMachineId, 2, 0, false);
    Staging::OpenRestaurant(game, 1, DetailTab::Machines);
}

// The bread machine is raised beforehand, and the two taps then start an upgrade, since the
// walkthrough begins only once one is under way.
void FreeFinish(Driver& game) {
    OpenMenuAfter(game, 8, kPlentyOfGold);
    Data().SetMachineStage(kBreadMachineId, 2, 0, false);
    Staging::OpenRestaurant(game, 1, DetailTab::Machines);
    game.TapWhenReady("Machine1100");
    game.TapWhenReady("Upgrade");
}

void InstantCook(Driver& game) {
    Win(game, 11);
    game.TapWhenReady("Continue");
}

// The save must be loaded before an item can be added to it. The rest is the route of InstantCook,
// with one such booster already in hand.
void SecondJob(Driver& game) {
    Staging::LoadSave(game);
    Data().AddItem(ItemType::Instant_Cook, 1);
    InstantCook(game);
}

void Quests(Driver& game) {
    ComeUpTo(game, 14);
    Staging::OpenMenu(game);
}

// The step counts are kept by hand and must match what the game shows. The gallery takes one shot
// per step, so a count too high waits for a step that never comes, and one too low leaves steps
// out.
constexpr StagedWalkthrough kWalkthroughs[] = {
    {"first-restaurant", 2, FirstRestaurant},
    {"tools", 8, Tools},
    {"toaster-alone", 5, ToasterAlone},
    {"key-box", 1, [](Driver& game) { Win(game, 5); }},
    {"piggy-bank", 3, [](Driver& game) { Win(game, 7); }},
    {"free-finish", 1, FreeFinish},
    {"truck", 6, [](Driver& game) { Win(game, 9); }},
    {"instant-cook", 2, InstantCook},
    {"second-job", 3, SecondJob},
    {"quests", 1, Quests},
};

}  // namespace

std::span<const StagedWalkthrough> StagedWalkthroughs() { return kWalkthroughs; }

// An unknown name is logged, and the game is left as it was.
void OpenWalkthrough(Driver& game, const std::string& name) {
    const auto* found = std::ranges::find(kWalkthroughs, name, &StagedWalkthrough::name);
    if (found == std::end(kWalkthroughs)) return Log::Error("There is no walkthrough '{}'", name);
    found->open(game);
}

// The gold is set after the wins, so they cannot alter the amount, and before the menu opens.
void OpenMenuAfter(Driver& game, int level, int gold) {
    ComeUpTo(game, level);
    Data().SetGold(gold);
    Staging::OpenMenu(game);
}

}  // namespace zestora
