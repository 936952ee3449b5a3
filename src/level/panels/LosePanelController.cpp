/*
 * Builds the lose panel with its cards and buttons hidden, then reveals them in timed steps. Init
 * has to finish the layout before it starts Reveal, which uses the pointers set there. Both
 * buttons share isLeaving, so once one of them has led out of the level, further taps do nothing.
 */
#include "level/panels/LosePanelController.h"

#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "level/hud/RuleIcons.h"
#include "level/loop/GameController.h"
#include "level/panels/LevelExits.h"

namespace zestora {
namespace {

constexpr int kLastEasyLevel = 9;  // up to here a first attempt needs no upgrade
constexpr float kResultsX = 225;
const Vec2 kCardSize{270, 240};

void AddResult(Node& row, const char* picture, Phrase text, const TextStyle& style) {
    Node& card = Kit::Card(row, {}, kCardSize);
    Kit::Icon(card, picture, {0, 36}, 136);
    Kit::Label(card, std::move(text), {0, -72}, {250, 70}, style);
}

}  // namespace

// Rules

void LosePanelController::OnClickReplay() {
    // The flag takes the result of ReplayLevel. Without energy it stays false, so the player can
    // return from the shop and tap either button again.
    if (!isLeaving) isLeaving = ReplayLevel();
}

// Hiding the panel ends here too. The flag is set before leaving, so a second call cannot ask for
// another interstitial or scene change.
void LosePanelController::OnClickUpgrade() {
    if (!std::exchange(isLeaving, true)) LeaveForMainMenu(InterstitialTrigger::Fail);
}

Task LosePanelController::Reveal() {
    figure->Play("start", false);
    co_await Wait(0.35);
    Kit::PopIn(endPanelFrame->SetActive(true));
    co_await Wait(0.35);
    Kit::PopIn(upgradeBtn->SetVisible(true).GetNode());
    co_await Wait(0.2);
    Kit::PopIn(replayBtn->SetVisible(true).GetNode());
    // One button pulses as the suggestion. Level 9 with state 0 pulses Replay, while level 10, or
    // level 9 with any other state, pulses Upgrade.
    const LevelData& level = GameController::Instance().Level();
    (level.id > kLastEasyLevel || level.State() != 0 ? upgradeBtn : replayBtn)->SetPulsing(true);
    // The waits add up to 0.35 + 0.35 + 0.2 + 1.95 = 2.85 seconds, the time that the "start"
    // animation has before "loop" replaces it.
    co_await Wait(1.95);
    figure->Play("loop");
}

// Layout

void LosePanelController::Init(ObjectiveKind objectiveType, const std::string& objectiveProgress,
                               ConditionKind brokenCondition) {
    Node& body = FrameWithoutClose(Tr("lose_title"), {1340, 720}, Kit::Tone::Purple);
    figure = &body.AddChild("SadEgg", {-410, -130}).Add<Rig>("level/sad_egg");

    const bool isViolate = brokenCondition != ConditionKind::None;
    Kit::Label(body, isViolate ? RuleText(brokenCondition) : Tr("lose_text"), {kResultsX, 218}, {740, 90},
               Kit::Ink(38));
    Node& row = Kit::Row(body, {kResultsX, 32});
    // The row is hidden as a whole, so the cards added to it below appear together when Reveal
    // activates it.
    endPanelFrame = &row.SetActive(false);
    AddResult(row, RuleIcon(objectiveType), objectiveProgress, Kit::Outlined(48));
    if (isViolate)
        AddResult(row, RuleIcon(brokenCondition), Tr("lose_broken"), Kit::Ink(36, Align::Centre, Kit::kAccent));

    upgradeBtn = &Kit::TextButton(body, "Upgrade", Kit::Tone::Orange, Tr("lose_upgrade"), {kResultsX - 190, -222},
                                  [this] { OnClickUpgrade(); }, {360, 116});
    upgradeBtn->SetIcon("icons/upgrade").SetVisible(false);
    replayBtn = &Kit::TextButton(body, "Replay", Kit::Tone::Green, Tr("lose_replay"), {kResultsX + 190, -222},
                                 [this] { OnClickReplay(); }, {360, 116});
    replayBtn->SetIcon("icons/energy").SetVisible(false);
    Run(Reveal());
}

}  // namespace zestora
