/*
 * Assembles the upgrade walkthroughs from three shared kinds of step: select a machine, pay for
 * its upgrade, claim the delivery. The tool's state at the moment of the call decides which of
 * them are used, so a walkthrough should be built when it is asked for and not kept for later.
 * From then on the steps go by live state: they find their controllers when they show or are
 * tapped, and the claim step checks again that an upgrade is under way. ToolPanelTutorial leads
 * into the machine panel; the others have that panel as their subject.
 */
#include "tutorials/walkthroughs/ToolWalkthroughs.h"

#include "foundation/data/DataController.h"
#include "foundation/shell/UIController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/upgrades/ItemDeliveredPanelController.h"
#include "menu/upgrades/MachineUpgradeController.h"
#include "platform/Analytics.h"
#include "tutorials/walkthroughs/StepParts.h"

namespace zestora {
namespace {

constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};
constexpr UpgradeItem kPlates{UpgradeKind::Machine, kPlateMachineId};
// The parcel's own button covers most of the screen.
constexpr Vec3 kParcelPlace{0, -0.3f, 0};
constexpr Vec2 kParcelSize{460, 460};

void Select(UpgradeItem tool) {
    if (auto* machines = Find<MachineUpgradeController>()) machines->SelectMachine(tool.id);
}

// The machine is selected as the step shows, not by the tap, so there is no action. The control
// goes by the id: an id of 7 gives Machine7.
TutorialStep MachineStep(UpgradeItem tool, Phrase text) {
    return {.advice = {.text = std::move(text), .spot = SpotOfControl(fmt::format("Machine{}", tool.id))},
            .onShow = [tool] { Select(tool); }};
}

TutorialStep UpgradeStep(UpgradeItem tool, Phrase text, const char* analyticsName) {
    // The event is logged before the press, so it counts a tap and not a payment. `analyticsName`
    // is kept as a bare pointer; the callers pass literals.
    const auto pay = [tool, analyticsName] {
        LogEvent("tut_tool_upgrade", {{analyticsName, 1}});
        // Short of gold, the offer to pay in rubies opens, and the back key must know of it.
        if (tool.Price() > DataController::Instance().Gold()) UIController::Instance().CanBack = true;
        // With a price of 300, 299 gold has switched the back key on by now and 300 has not. A tap
        // that leads to no upgrade does not bring this step back; the claim step's `isPossible`
        // then ends the tutorial.
        Press(&UpgradeController::OnClickUpgrade);
    };
    return {.advice = {.text = std::move(text), .spot = SpotOfControl("Upgrade")}, .action = pay};
}

// The first upgrades do not wait for their delivery.
TutorialStep ClaimStep(UpgradeItem tool, double seconds) {
    // The delivery is finished before the tool is selected again, so the selection meets it in its
    // finished state.
    const auto deliver = [tool] {
        tool.FinishDelivery();
        Select(tool);
    };
    // `isPossible` is asked after the wait, so the payment must have gone through by then. If it
    // has not, the step never shows and `deliver` does not run.
    return {.wait = Seconds(seconds),
            .advice = {.text = Tr("walk_claim"), .spot = SpotOfControl("ClaimUpgrade"), .mood = ChefMood::Wink},
            .action = Pressing(&UpgradeController::OnClickClaim),
            .onShow = deliver,
            .isPossible = [tool] { return tool.IsUpgrading(); }};
}

// A tool that was paid for before the game was last closed has no Upgrade button to point at.
std::vector<TutorialStep> UpgradeSteps(UpgradeItem tool, TutorialStep select, TutorialStep upgrade,
                                       TutorialStep claim) {
    // Asked once, as the walkthrough is built. A tool already under way gets two steps instead of
    // three, and no payment event is logged.
    if (tool.IsUpgrading()) return {select, claim};
    return {select, upgrade, claim};
}

}  // namespace

Walkthrough ToolPanelTutorial() {
    const auto open = [] {
        // Before the press, so that what the opened screen does to the back key stands.
        UIController::Instance().CanBack = true;
        Press(&DetailPanelController::OnClickMachineUpgrade);
    };
    const auto isNeeded = [] {
        // Find's result is used unchecked and relies on IsOver, which first makes sure that the
        // subject, this controller's node, is there and active. Opening the machine panel by other
        // means ends the walkthrough too.
        return Find<DetailPanelController>()->IsOpen() && !Find<MachineUpgradeController>() &&
               (IsFirstToolUpgradeDue(kBreadMachineId) || IsFirstToolUpgradeDue(kPlateMachineId));
    };
    return {.name = "ToolPanelTutorial",
            .subject = NodeOf<DetailPanelController>(),
            .steps = {{.wait = Seconds(0.5),
                       .advice = {.text = Tr("walk_tools"), .spot = SpotOfControl("MachinesTab")},
                       .action = open}},
            .holdsBackKey = false,
            .isNeeded = isNeeded};
}

// Five steps without the plates to follow, four with them; a toaster already paid for takes one
// off either number. The plates are not added here: Walkthroughs starts them from `onFinished`.
Walkthrough BreadMachineUpgradeTutorial(bool canSpawnPlateTut) {
    std::vector<TutorialStep> steps =
        UpgradeSteps(kToaster, MachineStep(kToaster, Tr("walk_toaster")),
                     UpgradeStep(kToaster, Tr("walk_toaster_upgrade"), "110"), ClaimStep(kToaster, 1));
    steps.push_back({.wait = Seconds(0.5),
                     .advice = {.text = Tr("walk_parcel"), .spot = SpotAround(kParcelPlace, kParcelSize)},
                     .action = Pressing(&ItemDeliveredPanelController::OnClickOpen)});
    if (!canSpawnPlateTut) {
        // Here the back key is switched on after the press, so it is on whatever
        // OnClickLevelSelect did to it.
        const auto leave = [] {
            Press(&DetailPanelController::OnClickLevelSelect);
            UIController::Instance().CanBack = true;
        };
        steps.push_back({.wait = Seconds(2.2),
                         .advice = {.text = Tr("walk_back_to_levels"), .spot = SpotOfControl("LevelsTab")},
                         .action = leave});
    }
    return {.name = "BreadMachineUpgradeTutorial",
            .subject = NodeOf<MachineUpgradeController>(),
            .steps = steps,
            .holdsBackKey = false};
}

Walkthrough PlateUpgradeTutorial(double secondsBefore) {
    TutorialStep select = MachineStep(kPlates, Tr("walk_plates"));
    // Straight after the toaster `secondsBefore` is 2, which makes 3 seconds; asked for on its own
    // it is 0, which makes 1. The changes to `select` must come before UpgradeSteps copies it.
    select.wait = Seconds(secondsBefore + 1);
    select.waitsInRealTime = true;
    return {.name = "PlateUpgradeTutorial",
            .subject = NodeOf<MachineUpgradeController>(),
            .steps = UpgradeSteps(kPlates, select, UpgradeStep(kPlates, Tr("walk_plates_upgrade"), "100"),
                                  ClaimStep(kPlates, 0.5))};
}

// Has neither `isNeeded` nor `isPossible`, so it is the machine panel or the scene going away that
// ends it early.
Walkthrough DeliveredTimeTutorialPanel() {
    return {
        .name = "DeliveredTimeTutorialPanel",
        .subject = NodeOf<MachineUpgradeController>(),
        .steps = {
            {.wait = Seconds(1),
             .advice = {.text = Tr("walk_free_finish"), .spot = SpotOfControl("FreeFinish"), .mood = ChefMood::Wink},
             .action = Pressing(&UpgradeController::OnClickFreeFinishBtn)}}};
}

}  // namespace zestora
