/*
 * Starts the machine tab's walkthroughs at two moments: when the tab opens and when a delivery
 * starts. Opening selects the machine that the walkthrough is about, then shows it. A delivery may
 * instead earn the single free finish.
 */
#include "menu/upgrades/MachineUpgradeController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "menu/upgrades/UpgradeBtnController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr const char* kFreeFinishOfferedKey = "is_clicked_finish";
constexpr int kLastLevelOfFreeFinish = 15;  // of restaurant 1

}  // namespace

void MachineUpgradeController::OnOpened() {
    auto* walkthroughs = Find<MenuWalkthroughs>();
    if (!walkthroughs) return;
    // Read before any walkthrough starts. The bread machine goes first and is told whether the
    // plate machine is due as well.
    const bool isPlateDue = IsFirstToolUpgradeDue(kPlateMachineId);
    if (IsFirstToolUpgradeDue(kBreadMachineId)) {
        SelectMachine(kBreadMachineId);
        walkthroughs->ShowBreadMachineUpgrade(isPlateDue);
    } else if (isPlateDue) {
        SelectMachine(kPlateMachineId);
        walkthroughs->ShowPlateUpgrade();
    }
}

void MachineUpgradeController::SelectMachine(int machineId) {
    for (MachineBtnController* button : Buttons()) {
        // Goes through the same handler as a tap on the button. An id without a button selects
        // nothing.
        if (button->item.id == machineId) button->OnSelect();
    }
}

// The first long delivery is finished free of charge, once.
void MachineUpgradeController::OnDeliveryStarted(const UpgradeItem& item) {
    auto& preferences = Preferences::Instance();
    // An item at level 1 does not count, one at level 2 does. The offer also lapses once
    // restaurant 1's level 15 has a state above 0.
    if (item.Level() < 2 || preferences.GetInt(kFreeFinishOfferedKey) == 1 ||
        DataController::Instance().GetLevelState(1, kLastLevelOfFreeFinish) > 0) {
        return;
    }
    // Recorded before the walkthrough is looked up, so the offer is used up even if none is found.
    // The item is stored first too, ready when the walkthrough starts.
    preferences.SetInt(kFreeFinishOfferedKey, 1);
    freeFinishItem = item;
    if (auto* walkthroughs = Find<MenuWalkthroughs>()) walkthroughs->ShowFreeFinish();
}

}  // namespace zestora
