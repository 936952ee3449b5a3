/*
 * Lends out props from one pool per kind. Take reuses the prop that was returned last, or makes
 * one under the factory's node if the pool is empty, and Init then launches it. A prop in use is
 * in no pool until its own ReturnToPool calls the matching Dispose method.
 */
#include "level/hud/PropFactory.h"

#include "engine/anim/Particles.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

template <class Prop>
Prop& Take(std::vector<Prop*>& pool, Node& parent) {
    // A reused prop arrives inactive and with its old content, so Init must follow.
    if (pool.empty()) return parent.Make<Prop>("Prop");
    Prop& prop = *pool.back();
    pool.pop_back();
    return prop;
}

}  // namespace

void PropFactory::SpawnCoin(int value, Vec3 position) { Take(coinsPool, GetNode()).Init(value, position); }

void PropFactory::SpawnHeart(Vec3 position) { Take(heartsPool, GetNode()).Init(position); }

void PropFactory::SpawnDish(int foodId, Vec3 position) { Take(dishesPool, GetNode()).Init(foodId, position); }

void PropFactory::Sparkle(Vec3 position) {
    ParticleStyle style;
    style.pictures = {"icons/spark_star"};
    style.count = 7;
    style.life = 0.45f;
    style.startScale = 0.55f;
    style.endScale = 0.1f;
    Particles::Burst(GetNode(), Vec2(position) * kPixelsPerUnit, std::move(style));
}

}  // namespace zestora
