/*
 * Builds the level, gold and ruby counters and moves them towards what has arrived. Each frame
 * Arrived takes the held-back and flying amounts off the stored ones, and Follow counts each
 * display towards the result. The texts are redrawn only when a shown number changes.
 */
#include "menu/hud/TopBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "store/shop/ShopController.h"

namespace zestora {
namespace {

constexpr float kRowY = -66;
constexpr float kCountPace = 3.34f;  // a count is over in 0.09 s
constexpr float kIconSwell = 1.25f;

}  // namespace

void TopBar::Awake() {
    Node& bar = GetNode().FillParent();

    Node& level = bar.AddChild("PlayerLevel").Anchored(Anchor::TopLeft, {410, kRowY});
    xpProgressBar = &Kit::Bar(level, {0, 0}, {310, 62});
    experience.icon = &Kit::Icon(level, "menu/level_badge", {-168, -6}, 124).GetNode();
    levelText = &Kit::Label(*experience.icon, {}, {0, 7}, {80, 56}, Kit::Outlined(38));

    goldPill = &Kit::Counter(bar.AddChild("Gold").Anchored(Anchor::TopRight, {-680, kRowY}), "icons/coin", {}, 270);
    rubyPill = &Kit::Counter(bar.AddChild("Rubies").Anchored(Anchor::TopRight, {-320, kRowY}), "icons/ruby", {}, 270);
    rubyPill->AddPlus("BuyRubies", [] { ShopController::Instance().OpenShopPanel(ShopPage::Rubies); });
    gold.icon = &goldPill->Icon().GetNode();
    rubies.icon = &rubyPill->Icon().GetNode();
}

void TopBar::Start() {
    const Amounts arrived = Arrived();
    // All three numbers start equal, so the menu opens on settled counters. Amounts to be held
    // back must be set before this, or they would be shown first and then counted down.
    gold.from = gold.target = gold.shown = arrived.gold;
    rubies.from = rubies.target = rubies.shown = arrived.rubies;
    experience.from = experience.target = experience.shown = arrived.experience;
    goldPill->SetValue(gold.shown);
    rubyPill->SetValue(rubies.shown);
    UpdateXP();
}

void TopBar::Update() {
    const Amounts arrived = Arrived();
    if (gold.Follow(arrived.gold)) goldPill->SetValue(gold.shown);
    if (rubies.Follow(arrived.rubies)) rubyPill->SetValue(rubies.shown);
    if (experience.Follow(arrived.experience)) UpdateXP();
}

TopBar::Amounts TopBar::Arrived() const {
    const auto& data = DataController::Instance();
    // With 500 stored and 120 in flight the gold counter aims for 380. The floor of 0 covers a
    // moment when more is in flight than has been stored.
    return {std::max(0, data.Gold() - heldBack.gold - gold.inFlight),
            std::max(0, data.Ruby() - heldBack.rubies - rubies.inFlight),
            std::max(0, data.Experience() - heldBack.experience - experience.inFlight)};
}

bool TopBar::Counter::Follow(int value) {
    if (value != target) {
        // A new target in the middle of a count starts from the number on show, so the display
        // does not jump.
        from = shown;
        target = value;
        changedAt = Time::RealNow();
    }
    // The square root makes the count start fast and slow down. From 100 to 200, after 0.04 s, t
    // is 0.668 and the counter shows 166.
    const double t = from == target ? 1 : std::min(1.0, kCountPace * std::sqrt(Time::RealNow() - changedAt));
    // The icon jumps to 1.25 when a count starts and shrinks to 1 as t reaches 1.
    icon->Scaled(static_cast<float>(std::lerp(kIconSwell, 1.0, t)));
    const int now = static_cast<int>(std::lerp(from, target, t));
    return std::exchange(shown, now) != now;
}

void TopBar::UpdateXP() {
    // A temporary GameData turns the shown experience into a level and progress, so the bar
    // follows the count and the save is left alone.
    GameData player;
    player.xp = experience.shown;
    levelText->Set(player.Level());
    xpProgressBar->SetProgress(player.GetLevelRemainExperience(), player.GetLevelUpExperience());
}

}  // namespace zestora
