/*
 * Steps a combo, lights its lamps and pays its bonus. SetCombo is the one way in: it stores the
 * step, calls PayBonus, restarts the timer and redraws the lamps and the meter. Update drains the
 * meter from the same time stamp and ends the run with SetCombo(0). Awake must fill comboLevels
 * and comboCountDown before its own SetCombo(0), which uses both. SpawnComboEffect reads the same
 * bonus table but only draws, so it pays nothing.
 */
#include "level/hud/ComboBarController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "level/hud/ComboTextController.h"
#include "level/hud/PropFactory.h"
#include "level/loop/GameController.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

struct ComboBonus {
    int combo;
    int coins;
    ZestoraMessageType message;
    const char* sound;
    const char* picture;
};

constexpr std::array kBonuses{
    ComboBonus{3, 5, ZestoraMessageType::OnCombo3, "sfx/combo3", "level/combo_3"},
    ComboBonus{4, 10, ZestoraMessageType::OnCombo4, "sfx/combo4", "level/combo_4"},
    ComboBonus{5, 20, ZestoraMessageType::OnCombo5, "sfx/combo5", "level/combo_5"},
};

constexpr double kRunDownSeconds = 2;
constexpr double kProRunDownSeconds = 1.5;
constexpr double kEffectSeconds = 2.6;
constexpr float kLampStep = 52;

// Returns a pointer into the constant table, so it stays valid; null for a step without a row,
// such as 0, 1 or 2.
const ComboBonus* BonusFor(int combo) {
    const auto bonus = std::ranges::find(kBonuses, combo, &ComboBonus::combo);
    return bonus == kBonuses.end() ? nullptr : &*bonus;
}

}  // namespace

void ComboBarController::Awake() {
    const bool isPro = PlayerClassifyController::Instance().GetPlayerTier() == PlayerTier::Strong;
    runDownSeconds = isPro ? kProRunDownSeconds : kRunDownSeconds;

    Node& bar = GetNode().Sized(286, 66);
    Kit::Box(bar, "kit/pill", {0, 0}, bar.size);
    comboCountDown = &Kit::Box(bar, "level/run_down", {0, -22}, {226, 7});
    comboCountDown->fill = Sprite::Fill::FromLeft;
    for (int i = 0; i < kLongestCombo; ++i) {
        // The division is on integers, 5 / 2 = 2, so the lamps sit at -104, -52, 0, 52 and 104,
        // centred on the bar.
        const Vec2 place{(i - kLongestCombo / 2) * kLampStep, 3};
        Kit::Image(bar, "level/lamp_off", place);
        comboLevels[i] = &Kit::Image(bar, "level/lamp_on", place).GetNode();
    }
    SetCombo(0);
}

void ComboBarController::SetCombo(int value) {
    // A sixth serve gives 6 - 5 = 1. One lap is taken off, so value must not exceed 10: combo - 1
    // is used as an index into the five lamps below.
    combo = value > kLongestCombo ? value - kLongestCombo : value;
    PayBonus();
    comboTimeStamp = Time::Now();
    for (int i = 0; i < kLongestCombo; ++i) comboLevels[i]->SetActive(i < combo);
    comboCountDown->fillAmount = combo > 0 ? 1 : 0;
    // Bumps the lamp that was just lit. Zero has no lamp and would index -1.
    if (combo > 0) Kit::Bump(*comboLevels[combo - 1]);
}

// Reads combo, so SetCombo has to store the wrapped step first. Each call pays again; nothing here
// remembers a bonus already paid.
void ComboBarController::PayBonus() {
    const ComboBonus* bonus = BonusFor(combo);
    if (bonus == nullptr) return;
    PlaySfx(bonus->sound);
    GameController::Instance().IncreaseGold(bonus->coins, true);
    SendMessage({bonus->message});
    AchivementController::Instance().OnDoCombo(combo);
    isTut = false;
}

void ComboBarController::Update() {
    if (isTut || combo == 0) return;
    const double elapsed = Time::Now() - comboTimeStamp;
    // With a limit of 2 s, 0.5 s after a serve the meter stands at 1 - 0.5 / 2 = 0.75. At exactly
    // 2 s it is empty, and the next later frame resets the combo.
    if (elapsed > runDownSeconds)
        SetCombo(0);
    else
        comboCountDown->fillAmount = 1 - elapsed / runDownSeconds;
}

void ComboBarController::SpawnComboEffect(Vec3 spawnPos, int shownCombo) {
    const ComboBonus* bonus = BonusFor(shownCombo);
    if (bonus == nullptr) return;
    // Beside the board, so that it does not hide the orders that are left.
    Node& effect = PropFactory::Instance().GetNode().AddChild("ComboEffect", Vec2(spawnPos) * kPixelsPerUnit);
    Node& badge = effect.AddChild("Badge", {-150, 10}).Scaled(0).Rotated(8);
    Kit::Image(badge, bonus->picture);
    Kit::Label(badge, Tr("combo_count", shownCombo), {0, 22}, {210, 52}, Kit::Outlined(36));
    ComboTextController::Spawn({0, -26}, badge, fmt::format("+ {}", bonus->coins), false);
    Animate(badge).ScaleTo(1, 0.25f, Ease::BackOut).Delay(0.9f).FadeTo(0, 0.4f);
    Animate(effect).MoveTo(effect.position + Vec2(0, 50), 1.6f);
    // Longer than the 1.6 s rise, so the node is not removed in mid-move.
    effect.DestroyAfter(kEffectSeconds);
}

}  // namespace zestora
