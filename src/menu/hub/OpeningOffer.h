// The offer that greets the player once in a run of the game. Four kinds take turns.
#pragma once

namespace zestora {

bool IsOpeningOfferDue();
// Shows the next kind that is available, if any is.
void ShowPack();

}  // namespace zestora
