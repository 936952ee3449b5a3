#include "tutorials/walkthroughs/Walkthroughs.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Panel.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "menu/hub/MainMenuController.h"
#include "tutorials/walkthroughs/FeatureWalkthroughs.h"
#include "tutorials/walkthroughs/ToolWalkthroughs.h"

namespace zestora {
namespace {

constexpr double kParcelOpeningSeconds = 2;
constexpr double kHandOverSeconds = 1;
constexpr double kBeforeQuestWalkthrough = 1;

bool IsOver(const Walkthrough& walkthrough) {
    return !walkthrough.subject || !walkthrough.subject->IsActive() ||
           (walkthrough.isNeeded && !walkthrough.isNeeded()) || SceneController::Instance().IsLeaving();
}

bool IsUncovered(const Walkthrough& walkthrough) {
    return std::ranges::none_of(FindAll<Panel>(), [&](const Panel* panel) {
        return panel->IsShown() && panel->GetNode().IsInFrontOf(*walkthrough.subject);
    });
}

// Open, and still waiting to show itself.
bool IsOnItsWay(const Panel* panel) { return panel->IsOpen() && !panel->IsShown(); }

// One about a panel's control shows over that panel; one about the street waits until the menu has no pop-up on its
// way.
bool IsTurnOf(const Walkthrough& walkthrough) {
    if (SceneController::Instance().IsChanging() || !IsUncovered(walkthrough)) return false;
    const auto* panel = walkthrough.subject->GetInParents<Panel>();
    if (panel && panel->IsOpen() && panel->IsShown()) return true;
    const auto* menu = Find<MainMenuController>();
    return (!menu || menu->IsAtRest()) && std::ranges::none_of(FindAll<Panel>(), IsOnItsWay);
}

// Dims all but the control, and a tap on it runs `onTap`.
Walkthrough Pointer(Node& control, Phrase advice, Callback onTap) {
    return {.name = "PointAt" + control.name,
            .subject = control,
            .steps = {{.advice = {.text = std::move(advice), .spot = SpotOf(&control)}, .action = std::move(onTap)}},
            .holdsBackKey = UIController::Instance().CanBack};
}

}  // namespace

// --- Taking turns

// The one asked for last goes first, so that a walkthrough which leads into another is followed through.
void Walkthroughs::Update() {
    const bool isCutShort = runner && IsOver(current);
    if (isCutShort) runner->Stop();
    const bool isDropped = std::erase_if(waiting, [](const Waiting& entry) { return IsOver(entry.walkthrough); }) > 0;
    // Whoever asked for it may have switched the back key off, counting on a last tap that will now never come.
    if ((isCutShort || isDropped) && !Find<TutorialRunner>()) UIController::Instance().CanBack = true;
    if (waiting.empty()) return;
    const bool isFree = !Find<TutorialRunner>();
    const double now = Time::RealNow();
    for (Waiting& entry : waiting) {
        const bool isTurn = isFree && IsTurnOf(entry.walkthrough);
        if (!isTurn) entry.turnSince.reset();
        if (isTurn && !entry.turnSince) entry.turnSince = now;
    }
    const auto next = std::find_if(waiting.rbegin(), waiting.rend(), [now](const Waiting& entry) {
        return entry.turnSince && now - *entry.turnSince >= entry.walkthrough.leadIn;
    });
    if (next == waiting.rend()) return;
    Walkthrough walkthrough = std::move(next->walkthrough);
    waiting.erase(std::next(next).base());
    Begin(std::move(walkthrough));
}

void Walkthroughs::Begin(Walkthrough walkthrough) {
    current = std::move(walkthrough);
    runner = TutorialRunner::Begin(Scenes::ActiveRoot(), {.place = TutorialPlace::Menu,
                                                          .steps = current.steps,
                                                          .holdsBackKey = current.holdsBackKey,
                                                          .onFinished = current.onFinished});
    if (runner) runner->GetNode().name = current.name;
}

// --- Requests

void Walkthroughs::ShowToolPanelTutorial() { Enqueue(ToolPanelTutorial()); }

void Walkthroughs::ShowBreadMachineUpgrade(bool canSpawnPlateTut) {
    Walkthrough bread = BreadMachineUpgradeTutorial(canSpawnPlateTut);
    if (canSpawnPlateTut) bread.onFinished = [this] { Begin(PlateUpgradeTutorial(kParcelOpeningSeconds)); };
    Enqueue(std::move(bread));
}

void Walkthroughs::ShowPlateUpgrade() { Enqueue(PlateUpgradeTutorial(0)); }

void Walkthroughs::ShowFreeFinish() { Enqueue(DeliveredTimeTutorialPanel()); }

void Walkthroughs::ShowKeyBox(Node& box) { Enqueue(MysteryBoxTutorialPanel(box)); }

void Walkthroughs::ShowSecondJob() { Enqueue(Level6_2TutorialPanel()); }

void Walkthroughs::ShowPiggyBankWalkthrough() { Enqueue(PiggyBankTutorial()); }

void Walkthroughs::ShowIceCreamClaimWalkthrough() { Enqueue(IceCreamClaimTutorial()); }

void Walkthroughs::ShowQuestWalkthrough(Node& questButton, Callback onShow, Callback onTap) {
    Walkthrough pointer = Pointer(questButton, Tr("quest_walkthrough"), std::move(onTap));
    pointer.holdsBackKey = true;
    pointer.leadIn = kBeforeQuestWalkthrough;
    pointer.steps.front().onShow = std::move(onShow);
    Enqueue(std::move(pointer));
}

void Walkthroughs::ShowBoosterHint(Hint hint, ItemType booster, Node& button, Callback onClick) {
    Enqueue(ItemSelectTutorialPanel(hint, booster, button, std::move(onClick)));
}

void Walkthroughs::ShowFreeBoosterHint(ItemType item, Node& buyButton, Callback onClick) {
    Enqueue(FreeItemTutorialPanel(item, buyButton, std::move(onClick)));
}

// The caller may have switched the back key off and rely on the tap to get it back; a pointer that never comes to
// show gives it back when it is dropped.
void Walkthroughs::PointAt(Node& control, Phrase advice, Callback onTap) {
    Walkthrough pointer = Pointer(control, std::move(advice), std::move(onTap));
    if (!pointer.holdsBackKey) pointer.onFinished = [this] { ReturnBackKeyUnlessTakenOver(); };
    Enqueue(std::move(pointer));
}

// The first restaurant leaves the back key to the hint on Play, which a player who quit in between has already seen.
void Walkthroughs::ReturnBackKeyUnlessTakenOver() {
    AfterReal(kHandOverSeconds, [] {
        if (!Find<TutorialRunner>()) UIController::Instance().CanBack = true;
    });
}

}  // namespace zestora
