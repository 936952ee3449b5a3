// The main menu pays a win when the player returns to it. Until then the win is written down here, so that the menu
// pays it at the next start should the game end first.
#pragma once

namespace zestora::UnpaidWin {

// Writes down the win that LevelDataController holds, and saves.
void Keep();
// Once the payment is in the save.
void Forget();
// Hands a win that was never paid back to LevelDataController. False when there is none.
bool Restore();

}  // namespace zestora::UnpaidWin
