// Short cuts into the events and the seasons, shared by the gallery and the tests.
#pragma once

#include "playtest/Driver.h"

namespace zestora::Staging {

// Opens the main menu of a player who is past the introductions.
void OpenSettledMenu(Driver& game);

// Moves the clock to noon of that day.
void SkipTo(Driver& game, std::chrono::year_month_day day);

// Opens the settled menu on that day, and gives the season's panel time to open.
void OpenMenuOn(Driver& game, std::chrono::year_month_day day);

// The settled menu, ten hours into that event's first window. Its levels are won up to `levelsWon`, and every key box
// before the last of them has been opened.
void EnterEventWindow(Driver& game, int chapter, int levelsWon = 0);

// Taps the event's banner and waits until its map has come to rest.
void OpenEventMap(Driver& game, int chapter);

// EnterEventWindow, then OpenEventMap.
void EnterEventMap(Driver& game, int chapter, int levelsWon);

// Taps Play on an open map and waits until the level is running.
bool StartSelectedLevel(Driver& game);

// Taps a level's hints away until the one with that text shows.
bool TapHintsUntil(Driver& game, const char* textKey);

}  // namespace zestora::Staging
