#include "level/hud/PropFactory.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "level/hud/RuleIcons.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/GameController.h"

namespace zestora {
namespace {

constexpr float kSide = 84;
constexpr float kFlightsPerSecond = 2.5f;
constexpr float kArrivalDistance = 0.18f * kPixelsPerUnit;
constexpr float kWidestSwing = 6 * kPixelsPerUnit;
constexpr float kLingerSeconds = 1;

}  // namespace

void PropFactory::SpawnCoin(int value, Vec3 position) {
    const bool isDoubled = LevelDataController::Instance().CheckItemActive(ItemType::Double_Coin);
    Spawn(ObjectiveKind::Coins, isDoubled ? "level/coin_double" : "icons/coin", position).amount->Set(value);
}

void PropFactory::SpawnHeart(Vec3 position) { Spawn(ObjectiveKind::Hearts, RuleIcon(ObjectiveKind::Hearts), position); }

void PropFactory::SpawnDish(Vec3 position) { Spawn(ObjectiveKind::Dishes, RuleIcon(ObjectiveKind::Dishes), position); }

void PropFactory::Sparkle(Vec3 position) {
    ParticleStyle style;
    style.pictures = {"icons/spark_star"};
    style.count = 7;
    style.life = 0.45f;
    style.startScale = 0.55f;
    style.endScale = 0.1f;
    Particles::Burst(GetNode(), Vec2(position) * kPixelsPerUnit, std::move(style));
}

PropFactory::Prop PropFactory::Spawn(ObjectiveKind kind, std::string_view picture, Vec3 position) {
    if (pool.empty()) {
        Node& node = GetNode().AddChild("Prop");
        pool.push_back({&node, &Kit::Icon(node, picture, {0, 0}, kSide),
                        &Kit::Label(node, {}, {0, -44}, {140, 48}, Kit::Outlined(36))});
    }
    const Prop prop = pool.back();
    pool.pop_back();
    prop.picture->Set(picture);
    prop.amount->Set("");
    prop.node->At(Vec2(position) * kPixelsPerUnit).Scaled(0.4f).SetActive(true).alpha = 1;
    Animate(*prop.node).ScaleTo(1, 0.15f, Ease::BackOut);

    if (kind == GameController::Instance().Goals().objective) {
        Run(Fly(prop, ToppanelController::Instance().ObjectiveIcon().ViewPosition()));
    } else {
        Run(Linger(prop));
    }
    return prop;
}

Task PropFactory::Fly(Prop prop, Vec2 target) {
    const Vec2 start = prop.node->position;
    const Vec2 bend{Random::Float(-kWidestSwing, 0) + (start.x + target.x) / 2, (start.y + target.y) / 3};
    co_await Wait(0.1);
    for (float t = 0; t < 1 && glm::distance(prop.node->position, target) > kArrivalDistance;) {
        prop.node->position = glm::mix(glm::mix(start, bend, t), glm::mix(bend, target, t), t);
        t += Time::Delta() * kFlightsPerSecond;
        co_await NextFrame();
    }
    prop.node->position = target;
    GameController::Instance().ScaleObjecttiveIcon();
    co_await WaitReal(0.03);
    Dispose(prop);
}

Task PropFactory::Linger(Prop prop) {
    PlaySfx("sfx/coin", 0.6f);
    Animate(*prop.node)
        .MoveTo(prop.node->position + Vec2(0, -105), 0.5f, Ease::BounceOut)
        .Delay(0.25f)
        .FadeTo(0, 0.25f);
    co_await Wait(kLingerSeconds);
    Dispose(prop);
}

void PropFactory::Dispose(Prop prop) {
    StopTweens(*prop.node);
    prop.node->SetActive(false);
    pool.push_back(prop);
}

}  // namespace zestora
