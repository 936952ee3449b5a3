/*
 * Builds the node tree of the top bar in Awake and stores the pointers that the rest of
 * ToppanelController uses without null checks. The build steps anchor their groups to the top
 * left, the top middle and the top right, with the open sign beside the middle. Rule icons are
 * buttons that open a tooltip, and the combo bar is added as a component on a node of its own.
 */
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/TooltipController.h"
#include "level/hud/ComboBarController.h"
#include "level/hud/RuleIcons.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr float kRow = -62;  // below the top of the view
constexpr float kIconSide = 100;

Node& AddRuleIcon(Node& parent, std::string name, const char* picture, Vec2 at, Phrase description,
                  Phrase amount = {}) {
    KitButton& button = Kit::PictureButton(parent, std::move(name), picture, at, {}, kIconSide);
    auto& tooltip = button.GetNode().Add<TooltipController>(picture, std::move(description), std::move(amount));
    // The tooltip is held by reference; it sits on the button's own node, so the two share a
    // lifetime.
    button.onClick = [&tooltip] { tooltip.Show(); };
    return button.GetNode();
}

}  // namespace

void ToppanelController::Awake() {
    GetNode().FillParent();
    BuildLimit();
    BuildObjective();
    BuildSign();
    BuildButtons();
}

void ToppanelController::BuildLimit() {
    Node& left = GetNode().AddChild("Left").Anchored(Anchor::TopLeft, {0, kRow});
    limitCounter = &Kit::Box(left, "kit/pill", {160, 0}, {180, 66}).GetNode();
    limitText = &Kit::Label(left, std::to_string(goals.limit), {178, 0}, {110, 60}, Kit::Outlined(40));
    AddRuleIcon(left, "Limit", RuleIcon(goals.limitKind), {76, 0}, RuleText(goals.limitKind));

    const bool hasCondition = goals.condition != ConditionKind::None;
    conditionIcon = &AddRuleIcon(left, "Condition", RuleIcon(goals.condition), {312, 0}, RuleText(goals.condition));
    // Hidden rather than left out when there is no condition, because ConditionIcon() dereferences
    // the pointer and the goal card asks for it in each level.
    conditionIcon->SetActive(hasCondition);
    // The shelf moves left from 406 to 306 when there is no condition icon to clear.
    boosterShelf = &left.AddChild("ActiveBoosters", {hasCondition ? 406 : 306, 0});
}

void ToppanelController::BuildObjective() {
    Node& middle = GetNode().AddChild("Middle").Anchored(Anchor::Top, {0, kRow});
    objectiveProgress = &Kit::Bar(middle, {-10, 0}, {470, 66});
    objectiveProgress->Label().style = Kit::Outlined(38);
    // Writes the starting label, such as 0/50 for a target of 50. It goes through
    // objectiveProgress, so the bar has to be made first.
    ShowGain(0, 0);
    objectiveIcon = &AddRuleIcon(middle, "Objective", RuleIcon(goals.objective), {-240, 0},
                                 RuleText(goals.objective, goals.target), std::to_string(goals.target));
    // Starts inactive, which UpdateObjectiveGain reads as a target not yet reached.
    completedMark = &Kit::Icon(middle, "level/served", {196, 0}, 72).GetNode().SetActive(false);
}

void ToppanelController::BuildSign() {
    closeIcon = &GetNode().Make<Sprite>("Sign", "level/sign_open");
    closeIcon->GetNode().Anchored(Anchor::Top, {328, 12});
    TextStyle style = Kit::Outlined(28);
    style.wrap = false;
    // A child of the sign's node, so the word flips and swings with the picture in CloseShop.
    signText = &Kit::Label(closeIcon->GetNode(), Tr("sign_open"), {0, -81}, {136, 46}, style);
}

void ToppanelController::BuildButtons() {
    Node& right = GetNode().AddChild("Right").Anchored(Anchor::TopRight, {0, kRow});
    right.AddChild("Combo", {-385, 0}).Add<ComboBarController>();

    const auto openBoostPanel = [this] { OnClickBoostBtn(); };
    boostBtn =
        &Kit::IconButton(right, "Boost", Kit::Tone::Blue, "level/rocket", {-182, 0}, openBoostPanel, 98).GetNode();
    // Stays hidden until ShowBoostBtn(true), which pops it in.
    boostBtn->SetActive(false);
    const auto pause = [] { GameController::Instance().OnClickPause(); };
    Kit::IconButton(right, "Pause", Kit::Tone::Orange, "icons/pause", {-72, 0}, pause, 98);

    // What follows is for testers only, so a button for all players must be added above this
    // return.
    if (!DataController::Instance().IsTester()) return;
    const auto complete = [] { GameController::Instance().OnClickCompleteLevel(); };
    // Sits right under the pause button: the same x, 110 lower.
    Kit::IconButton(right, "CompleteLevel", Kit::Tone::Purple, "icons/check", {-72, -110}, complete, 98);
}

}  // namespace zestora
