// The walkthroughs that teach the boosters, the key box, the second job, the ice-cream truck and the piggy bank.
#pragma once

#include "level/ports/BoosterHints.h"
#include "tutorials/walkthroughs/Walkthrough.h"

namespace zestora {

// Buying or choosing a booster beside the level map.
Walkthrough ItemSelectTutorialPanel(BoosterHints::Hint hint, ItemType booster, Node& button, Callback onClick);
// A booster's free sample in the shop.
Walkthrough FreeItemTutorialPanel(ItemType item, Node& buyButton, Callback onClick);
Walkthrough MysteryBoxTutorialPanel(Node& box);
// Playing a level again for its key.
Walkthrough Level6_2TutorialPanel();
Walkthrough IceCreamClaimTutorial();
Walkthrough PiggyBankTutorial();

}  // namespace zestora
