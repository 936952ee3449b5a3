/*
 * Plays the level's opening as a timed sequence. Awake builds a dimmed layer and a card that hangs
 * out of view; Start blocks the back key, lowers the card and runs Flight, which twirls the parts,
 * lifts the card away and sends the icons to the top bar. A separate timer from Start unblocks the
 * back key and destroys the whole node, so Flight has to finish before it.
 */
#include "level/hud/GoalsTarget.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/UIController.h"
#include "level/hud/RuleIcons.h"
#include "level/hud/ToppanelController.h"

namespace zestora {
namespace {

constexpr double kLifeSeconds = 4.5;
constexpr float kFlightSeconds = 0.2f;
constexpr float kIconSide = 170;
const Vec2 kHanging{0, 110};
const Vec2 kHoisted{0, 1000};

void Twirl(Node& node) { Animate(node).ScaleTo({0.1f, 1.15f}, 0.1f, Ease::QuadIn).ScaleTo(1, 0.2f, Ease::BackOut); }

void FlyTo(Node& icon, Node& target, Ease ease) {
    // Shrinks the icon to the target's width: a target 85 wide gives 85 / 170 = 0.5. Scale and
    // move are separate animations, so that they run side by side.
    Animate(icon).ScaleTo(target.size.x / kIconSide, kFlightSeconds, ease);
    Animate(icon).MoveToWorld(target.WorldPosition(), kFlightSeconds, ease).Then([&icon, &target] {
        icon.SetActive(false);
        Kit::Bump(target);
    });
}

}  // namespace

void GoalsTarget::Awake() {
    blankLayer = &GetNode().AddChild("Blank").FillView();
    blankLayer->Add<Sprite>(Kit::kDim.WithAlpha(0.4f));
    blankLayer->Add<TapTarget>();

    card = &GetNode().AddChild("Card", kHoisted);
    Kit::Image(*card, "level/goal_card");
    Kit::Ribbon(*card, Tr("level_title", levelId), {0, 205}, 600);

    const bool hasCondition = goals.condition != ConditionKind::None;
    // Without a condition the right side of the card is empty, so the objective moves from -240 to
    // -100, nearer the middle.
    const Vec2 objective{hasCondition ? -240 : -100, 15};
    objectiveIcon = &Kit::Icon(*card, RuleIcon(goals.objective), objective, kIconSide).GetNode();
    objectiveText = &Kit::Label(*card, std::to_string(goals.target), objective + Vec2(205, 0), {220, 120},
                                Kit::Outlined(92, Align::Left, Kit::kYellow))
                         .GetNode();
    // Made even when there is no condition, so Flight can use conditionIcon without a null check.
    conditionIcon = &Kit::Icon(*card, RuleIcon(goals.condition), {220, 15}, kIconSide).GetNode();
    const Phrase limit = Tr(goals.limitKind == LimitKind::Seconds ? "goal_seconds" : "goal_customers", goals.limit);
    Kit::Amount(*card, RuleIcon(goals.limitKind), limit, {0, -144}, {660, 76}, Kit::Ink(44));
}

void GoalsTarget::Start() {
    UIController::Instance().CanBack = false;
    AfterReal(kLifeSeconds, [this] {
        UIController::Instance().CanBack = true;
        GetNode().Destroy();
    });
    Animate(*card).MoveTo(kHanging, 0.5f, Ease::BackOut);
    Run(Flight());
}

// At normal speed the waits add up to 2.5 s and the last icon lands at about 2.7 s, ahead of the
// 4.5 s after which the node is destroyed. Keep that margin when changing a wait.
Task GoalsTarget::Flight() {
    co_await Wait(1.5);
    Twirl(*objectiveIcon);
    co_await Wait(0.2);
    Twirl(*objectiveText);
    co_await Wait(0.4);
    Twirl(*conditionIcon);
    // The icons leave the card before it is hoisted, or they would be carried out of view with it.
    objectiveIcon->SetParent(GetNode(), true);
    conditionIcon->SetParent(GetNode(), true);
    Animate(*card).MoveTo(kHoisted, 0.5f, Ease::BackIn);
    DestroyBlankLayer();
    co_await Wait(0.2);

    objectiveText->SetActive(false);
    PlaySfx("sfx/whoosh");
    FlyTo(*objectiveIcon, ToppanelController::Instance().ObjectiveIcon(), Ease::QuintIn);
    co_await Wait(kFlightSeconds);
    FlyTo(*conditionIcon, ToppanelController::Instance().ConditionIcon(), Ease::QuadIn);
}

// The layer is destroyed after the fade, so blankLayer must not be used after this call.
void GoalsTarget::DestroyBlankLayer() { Animate(*blankLayer).FadeTo(0, 0.5f).ThenDestroy(); }

}  // namespace zestora
