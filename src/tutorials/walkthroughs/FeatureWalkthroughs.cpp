/*
 * Describes walkthroughs as data: a function here fills in steps, a subject and conditions, and
 * nothing shows until Walkthroughs has queued the result and its turn comes. The subject is looked
 * up while the walkthrough is built, so its screen must be there by then; a missing subject makes
 * Walkthroughs drop the entry at its next update. The controllers behind the handlers are looked
 * up later, when a step shows or is tapped, and a handler whose controller is gone by then is
 * skipped. Taps run the handlers of the real controls, so what the player does here counts in the
 * game.
 */
#include "tutorials/walkthroughs/FeatureWalkthroughs.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Reward.h"
#include "foundation/shell/UIController.h"
#include "liveops/piggy/PiggyBankController.h"
#include "liveops/truck/IceCreamController.h"
#include "menu/boxes/KeyBoxBtnController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/levels/TutorialLevels.h"
#include "platform/Analytics.h"
#include "tutorials/walkthroughs/StepParts.h"

namespace zestora {
namespace {

// The search runs when the spot is asked for, not here, so a part may appear after the walkthrough
// was built. The lambda keeps the bare pointer, so `name` must outlive it; the callers pass
// literals.
Spot SpotOfPart(const char* name) {
    return SpotOf([name] { return Scenes::ActiveRoot().FindChild(name); });
}

// For steps that tell something and have nothing to press: the callers leave the action empty.
Advice Explaining(Phrase text, Spot spot) {
    return {.text = std::move(text), .spot = std::move(spot), .gesture = Gesture::Read};
}

// Clears the sounds in its own copy of the steps, so it has to wrap the finished list; a step
// added to the result would keep its sound.
std::vector<TutorialStep> Silent(std::vector<TutorialStep> steps) {
    for (TutorialStep& step : steps) step.advice.sound.clear();
    return steps;
}

// Runs as the first step of Level6_2TutorialPanel shows, so that the level is selected before the
// next step points at Play. Without a map or a button for the level nothing is selected, and the
// step shows all the same.
void SelectSecondJob() {
    const auto* map = Find<LevelSelectorController>();
    if (auto* level = map ? map->GetLevelBtn(kSecondJobLevel) : nullptr) level->OnSelectLevel();
}

}  // namespace

// A single step on `button`, which is also the subject, so hiding the button ends it. A hint other
// than Buy gets the text and the name for equipping.
Walkthrough ItemSelectTutorialPanel(BoosterHints::Hint hint, ItemType booster, Node& button, Callback onClick) {
    const bool isBuy = hint == BoosterHints::Hint::Buy;
    const auto click = [booster, onClick] {
        if (booster == ItemType::Instant_Cook) Press(&DetailPanelController::Level6_2Tutorial);
        // The second job takes the back key again when its turn comes, which may be after a visit to the shop.
        UIController::Instance().CanBack = true;
        // Last, so that whatever it does to the back key stands.
        onClick();
    };
    const Phrase text = Tr(isBuy ? "walk_booster_buy" : "walk_booster_equip", ItemName(booster).Str());
    return {.name = fmt::format("{}Booster{}", isBuy ? "Buy" : "Equip", ItemId(booster)),
            .subject = button,
            .steps = {{.wait = Seconds(1), .advice = {.text = text, .spot = SpotOf(&button)}, .action = click}}};
}

// In real time, because the shop can also be open over a stopped level.
Walkthrough FreeItemTutorialPanel(ItemType item, Node& buyButton, Callback onClick) {
    // `onClick` runs first, before this step has claimed the sample.
    const auto take = [item, onClick] {
        onClick();
        DataController::Instance().ClaimFree(item);
    };
    // Walkthroughs keeps asking `isNeeded` while the entry waits and while it shows, so a sample
    // claimed in another way ends the walkthrough.
    return {.name = fmt::format("FreeBooster{}", ItemId(item)),
            .subject = buyButton,
            .steps = {{.wait = Seconds(0.25),
                       .advice = {.text = Tr("walk_booster_free"), .spot = SpotOf(&buyButton), .mood = ChefMood::Wink},
                       .action = take,
                       .waitsInRealTime = true}},
            .holdsBackKey = false,
            .isNeeded = [item] { return !DataController::Instance().HasClaimFree(item); }};
}

// With no wait the overlay shows as soon as its turn comes, and FocusBoxKey is called at that
// moment.
Walkthrough MysteryBoxTutorialPanel(Node& box) {
    const auto open = [] {
        LogEvent("tut_mystery_key_box");
        Press(&KeyBoxBtnController::OnClickBox);
    };
    return {.name = "MysteryBoxTutorialPanel",
            .subject = box,
            .steps = {{.advice = {.text = Tr("walk_key_box"), .spot = SpotOf(&box)},
                       .action = open,
                       .onShow = Pressing(&LevelMap::FocusBoxKey)}}};
}

Walkthrough Level6_2TutorialPanel() {
    // The event is logged after the press, and also when no LevelMap was found to take it.
    const auto play = [] {
        Press(&LevelMap::OnClickPlay);
        LogEvent(StandardEvent::kTutorialComplete);
    };
    return {.name = "Level6_2TutorialPanel",
            .subject = NodeOf<LevelSelectorController>(),
            .steps = {{.wait = Seconds(1),
                       .advice = {.text = Tr("walk_second_job"),
                                  .spot = SpotOfControl(fmt::format("Level{}", kSecondJobLevel)),
                                  .mood = ChefMood::Think},
                       .onShow = SelectSecondJob},
                      {.advice = {.text = Tr("walk_second_job_play"), .spot = SpotOfControl("Play")}, .action = play}}};
}

Walkthrough IceCreamClaimTutorial() {
    // Must stay the action of the last step: it hides the truck's panel, and a hidden subject ends
    // the walkthrough.
    const auto leave = [] {
        LogEvent("tut_icecream_claim");
        Press(&IceCreamController::OnHidePanel);
        Press(&MainMenuController::OpenLastestRestaurant);
    };
    // The first batch can be claimed even before its button is there.
    const Spot claim = [button = SpotOfControl("ClaimIceCream"), area = SpotOfPart("ClaimArea")] {
        // Chosen anew whenever the spot is asked for: the area while ClaimIceCream is not there,
        // the button once it is. The step's action goes to the controller and not through the
        // button.
        return button() ? button() : area();
    };
    // The waits come to 0.25 + 0.6 + 0.4 = 1.25 seconds besides the player's taps; the second and
    // third steps have none and follow at once.
    return {.name = "IceCreamClaimTutorial",
            .subject = Scenes::ActiveRoot().FindChild("TruckStage"),
            .steps = Silent({
                {.wait = Seconds(0.25), .advice = Explaining(Tr("walk_truck"), SpotOfPart("TruckStage"))},
                {.advice = Explaining(Tr("walk_truck_stock"), SpotOfPart("IceCreamStock"))},
                {.advice = {.text = Tr("walk_truck_claim"), .spot = claim},
                 .action = Pressing(&IceCreamController::OnBtnClaimClick)},
                {.wait = Seconds(0.6), .advice = Explaining(Tr("walk_truck_upgrade"), SpotOfPart("UpgradeArea"))},
                {.wait = Seconds(0.4),
                 .advice = {.text = Tr("walk_truck_done"), .spot = SpotOfControl("Close"), .mood = ChefMood::Wink},
                 .action = leave},
            })};
}

// The first two steps share one spot: the button is explained, then tapped. PiggyBar is searched
// for when the third step needs it, so it may appear with that tap. The controller's node must
// stay active after the tap, or Walkthroughs stops before the bar is explained.
Walkthrough PiggyBankTutorial() {
    const Spot button = SpotOfControl("PiggyBank");
    return {.name = "PiggyBankTutorial",
            .subject = NodeOf<PiggyBankController>(),
            .steps = Silent({
                {.wait = Seconds(0.25), .advice = Explaining(Tr("walk_piggy"), button)},
                {.advice = {.text = Tr("walk_piggy_open"), .spot = button},
                 .action = Pressing(&PiggyBankController::OnClickPiggyBtn)},
                {.wait = Seconds(0.3), .advice = Explaining(Tr("walk_piggy_bar"), SpotOfPart("PiggyBar"))},
            })};
}

}  // namespace zestora
