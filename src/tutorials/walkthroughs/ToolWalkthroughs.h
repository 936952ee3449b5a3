// The walkthroughs that teach upgrading a machine. Each is about the restaurant panel as it is open now.
#pragma once

#include "tutorials/walkthroughs/Walkthrough.h"

namespace zestora {

// Points at the machine tab, if one of the first two upgrades is due.
Walkthrough ToolPanelTutorial();
// Select, upgrade, claim and open; then back to the level map, unless the plates come next.
Walkthrough BreadMachineUpgradeTutorial(bool canSpawnPlateTut);
// Select, upgrade and claim. The player opens the parcel unaided.
Walkthrough PlateUpgradeTutorial(double secondsBefore);
// The free finish of the first long delivery.
Walkthrough DeliveredTimeTutorialPanel();

}  // namespace zestora
