// Short cuts to a point in the game, shared by the gallery and the tests.
#pragma once

#include "foundation/data/DataController.h"
#include "menu/detail/DetailPanelController.h"
#include "platform/storage/SaveBatch.h"
#include "playtest/Driver.h"

namespace zestora::Staging {

// Loads the save of a newly started game, without going through the title screen.
void LoadSave(Driver& game);

// A staged game shows no hints, until this is called. The first OpenMenu switches them off, so call it after that.
void AllowHints(Driver& game);
// Nor does it show walkthroughs, until this is called.
void AllowWalkthroughs(Driver& game);

// The menu then opens as on a later visit, without an offer.
void SkipOpeningOffer();
// Marks the hints of a booster, or of them all, as seen.
void SkipBoosterHints(ItemType booster);
void SkipBoosterHints();

// Wins the restaurant's levels up to that one, each until it gives its key. Every configured restaurant before it
// is won and completed. Nothing is paid.
void WinUpTo(Driver& game, int chapter, int level);

// Loads the main menu and waits until it has opened its pop-up, or found none, and takes taps.
void OpenMenu(Driver& game);

// The same, as if the player had just won that level.
void ReturnFromWin(Driver& game, int chapter, int level, int gold = 100);

// Saves the game on a disk that refuses it as a full one would, or a folder that cannot be written, and takes the
// error logged. The refusal of a full disk ends with that save.
void FailSaves(Driver& game, SaveFailure failure);

// Opens the restaurant's panel on a tab, in the main menu as it is, and waits until it has come to rest.
void OpenRestaurant(Driver& game, int chapter, DetailTab tab = DetailTab::Levels);

}  // namespace zestora::Staging
