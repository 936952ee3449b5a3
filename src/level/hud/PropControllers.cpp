/*
 * Runs the life of a pooled prop from launch to return. Each Init passes its kind to Launch, which
 * resets the node and starts either Fly, when the kind is the level's objective, or Linger. Both
 * end in Dispose, where the subclass's ReturnToPool hands the prop to PropFactory.
 */
#include "level/hud/PropControllers.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "level/hud/PropFactory.h"
#include "level/hud/RuleIcons.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"
#include "level/orders/ProductFactory.h"

namespace zestora {
namespace {

constexpr float kSide = 84;
constexpr float kFlightsPerSecond = 2.5f;
constexpr float kArrivalDistance = 0.18f * kPixelsPerUnit;
constexpr float kWidestSwing = 6 * kPixelsPerUnit;
constexpr float kLingerSeconds = 1;

}  // namespace

void PropController::Launch(ObjectiveKind kind, Vec3 position) {
    // A reused prop comes back inactive, and after Linger also faded out, so active state and
    // alpha are both restored here.
    GetNode().At(Vec2(position) * kPixelsPerUnit).Scaled(0.4f).SetActive(true).alpha = 1;
    Animate(GetNode()).ScaleTo(1, 0.15f, Ease::BackOut);
    if (kind == GameController::Instance().Goals().objective) {
        Run(Fly(ToppanelController::Instance().ObjectiveIcon().ViewPosition()));
    } else {
        Run(Linger());
    }
}

Task PropController::Fly(Vec2 target) {
    Node& node = GetNode();
    const Vec2 start = node.position;
    // The bend is the middle point of the curve: halfway across, or up to six units further left,
    // and at a third of the summed heights. Heights of 0 and 300 give 100.
    const Vec2 bend{Random::Float(-kWidestSwing, 0) + (start.x + target.x) / 2, (start.y + target.y) / 3};
    co_await Wait(0.1);
    for (float t = 0; t < 1 && glm::distance(node.position, target) > kArrivalDistance;) {
        // Nested mixes trace a quadratic Bezier curve. At t = 0.5 the position is a quarter start,
        // half bend and a quarter target. At 2.5 flights per second the whole curve takes 0.4 s,
        // or a little less when the prop comes close enough to stop early.
        node.position = glm::mix(glm::mix(start, bend, t), glm::mix(bend, target, t), t);
        t += Time::Delta() * kFlightsPerSecond;
        co_await NextFrame();
    }
    node.position = target;
    GameController::Instance().ScaleObjecttiveIcon();
    co_await WaitReal(0.03);
    Dispose();
}

Task PropController::Linger() {
    PlaySfx("sfx/coin", 0.6f);
    Animate(GetNode()).MoveTo(GetNode().position + Vec2(0, -105), 0.5f, Ease::BounceOut).Delay(0.25f).FadeTo(0, 0.25f);
    // Matches the chain above: 0.5 + 0.25 + 0.25 = 1 s. A shorter wait would cut the fade.
    co_await Wait(kLingerSeconds);
    Dispose();
}

void PropController::Dispose() {
    // A tween left running would act on the node in its next life.
    StopTweens(GetNode());
    ReturnToPool();
    GetNode().SetActive(false);
}

void CoinPropController::Awake() {
    coin = &Kit::Icon(GetNode(), RuleIcon(ObjectiveKind::Coins), {0, 0}, kSide);
    amount = &Kit::Label(GetNode(), {}, {0, -44}, {140, 48}, Kit::Outlined(36));
}

void CoinPropController::Init(int value, Vec3 position) {
    const bool isDoubled = LevelDataController::Instance().CheckItemActive(ItemType::Double_Coin);
    // Set on every launch, because a reused coin still has its last picture. The doubling item
    // changes the picture only; value is shown as it was passed.
    coin->Set(isDoubled ? "level/coin_double" : RuleIcon(ObjectiveKind::Coins));
    amount->Set(value);
    Launch(ObjectiveKind::Coins, position);
}

void CoinPropController::ReturnToPool() { PropFactory::Instance().DisposeCoin(*this); }

void HeartPropController::Awake() { Kit::Icon(GetNode(), RuleIcon(ObjectiveKind::Hearts), {0, 0}, kSide); }

void HeartPropController::ReturnToPool() { PropFactory::Instance().DisposeHeart(*this); }

void DishPropController::Init(int foodId, Vec3 position) {
    dish = ProductFactory::Instance().SpawnProductById(foodId, GetNode());
    Launch(ObjectiveKind::Dishes, position);
}

void DishPropController::ReturnToPool() {
    // The product is released before the prop is pooled, since the next Init overwrites the
    // pointer.
    dish->Dispose();
    PropFactory::Instance().DisposeDish(*this);
}

}  // namespace zestora
