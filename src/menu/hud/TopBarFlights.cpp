/*
 * Sends rewards flying into the top bar and lets the counters rise as they land. Each Increase
 * method adds the full amount to inFlight and then runs a task that launches the props. Every prop
 * carries a share, which its landing callback takes off again, and TopBar's Follow then counts it
 * in. The shares must add up to the full amount, or the counter would stay wrong.
 */
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "foundation/kit/BezierFollow.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "menu/hud/TopBar.h"

namespace zestora {
namespace {

constexpr int kCoinProps = 5;
constexpr int kMaxGemProps = 10;
constexpr int kExpProps = 4;
constexpr float kCoinInterval = 0.06f;
constexpr float kScatter = 1.5f;

// Equal shares, with the remainder on the last.
int Share(int total, int count, int index) {
    // 103 gold on five coins gives 20, 20, 20, 20 and 23. A total smaller than the count leaves 0
    // on all but the last.
    return index < count - 1 ? total / count : total - total / count * (count - 1);
}

// Bursts to a point nearby, then swings to the target.
void FlyOnCurve(const char* picture, Vec3 from, Vec3 to, float burstSeconds, float speed, Callback onLanding) {
    Node& prop = Kit::Icon(Scenes::ActiveRoot(), picture, {}, 84).GetNode().OnLayer(Layer::Effect);
    prop.SetWorldPosition(from);
    const Vec3 burstPoint = from + Vec3(Random::Offset(kScatter), 0);
    Animate(prop).MoveToWorld(burstPoint, burstSeconds, Ease::QuintOut).Then([=, &prop] {
        // The landing callback runs before the prop is destroyed, because this function is held by
        // a component on that same prop.
        prop.Add<BezierFollow>().Init(burstPoint, to, speed, [onLanding, &prop] {
            onLanding();
            prop.Destroy();
        });
    });
}

}  // namespace

Callback TopBar::Landing(Counter& counter, int share, const char* sound) {
    // The counter is a member of this TopBar, so the reference lasts as long as the component
    // whose guard wraps it.
    return Guard([&counter, share, sound] {
        PlaySfx(sound);
        counter.inFlight -= share;
    });
}

void TopBar::IncreaseCoin(Vec3 spawnPos, int totalGold) {
    // Raised in the caller's frame, before any coin flies, so the newly stored gold does not show
    // early.
    gold.inFlight += totalGold;
    Run(SpawnCoinProps(spawnPos, totalGold));
}

void TopBar::IncreaseGem(Vec3 spawnPos, int totalGem) {
    // Without a positive amount no ruby would fly, and nothing would take the amount off inFlight
    // again.
    if (totalGem <= 0) return;
    rubies.inFlight += totalGem;
    Run(SpawnGemProps(spawnPos, totalGem));
}

void TopBar::IncreaseExp(Vec3 spawnPos, int totalXp) {
    experience.inFlight += totalXp;
    Run(SpawnExpProps(spawnPos, totalXp));
}

void TopBar::FlyStar(Vec3 spawnPos, Node& target) {
    // Guarded by the target, since the landing touches only that node. A star changes no counter.
    FlyOnCurve("icons/star", spawnPos, target.WorldPosition(), 1, 1.75f, target.Guard([&target] {
        PlaySfx("sfx/star");
        Kit::Bump(target);
    }));
}

Task TopBar::SpawnCoinProps(Vec3 spawnPos, int totalGold) {
    for (int i = 0; i < kCoinProps; ++i) {
        const int share = Share(totalGold, kCoinProps, i);
        Kit::FlyIn("icons/coin", spawnPos, gold.icon->WorldPosition(), Landing(gold, share, "sfx/coin"));
        // The fifth coin leaves about 0.24 s after the first.
        co_await Wait(kCoinInterval);
    }
}

Task TopBar::SpawnGemProps(Vec3 spawnPos, int totalGem) {
    const Kit::Flight flight{.scatter = 1, .homeSeconds = 0.45f};
    // Four rubies fly as four props of 1, while 23 fly as ten: nine of 2 and a last one of 5.
    const int count = std::min(kMaxGemProps, totalGem);
    for (int i = 0; i < count; ++i) {
        const int share = Share(totalGem, count, i);
        Kit::FlyIn("icons/ruby", spawnPos, rubies.icon->WorldPosition(), Landing(rubies, share, "sfx/ruby"), flight);
        co_await NextFrame();
    }
}

Task TopBar::SpawnExpProps(Vec3 spawnPos, int totalXp) {
    for (int i = 0; i < kExpProps; ++i) {
        const Callback landing = Landing(experience, Share(totalXp, kExpProps, i), "sfx/star");
        FlyOnCurve("icons/xp", spawnPos, experience.icon->WorldPosition(), 0.75f, 2.5f, landing);
        co_await NextFrame();
    }
}

}  // namespace zestora
