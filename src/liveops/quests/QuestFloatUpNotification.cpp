/*
 * Plays a quest's progress from its earlier count to its present one on a card that slides in and
 * out. Awake lays the card out below its resting place at the old count and starts Replay, which
 * raises it, fills the bar through ShowCount, adds a tick if the threshold is reached, and
 * destroys it.
 */
#include "liveops/quests/QuestFloatUpNotification.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "liveops/quests/Quest.h"

namespace zestora {
namespace {

const Vec2 kShown{0, 120};
const Vec2 kHidden{0, -130};
// The waits and the exit add up to 0.5 + 0.75 + 0.25 + 0.6 = 2.1 seconds, less than the 2.25 that
// ShowNotices leaves between two cards, so they do not overlap.
constexpr float kBeforeFilling = 0.5f;
constexpr float kFillSeconds = 0.75f;
constexpr float kAfterFilling = 0.25f;
constexpr float kLeaveSeconds = 0.6f;

}  // namespace

QuestFloatUpNotification::QuestFloatUpNotification(const Quest& shown)
    : quest(shown), from(shown.tmpCount), to(shown.count) {}

void QuestFloatUpNotification::Awake() {
    Node& card = GetNode().OnLayer(Layer::Effect).Anchored(Anchor::Bottom, kHidden);
    Kit::Box(card, "kit/sheet", {}, {800, 200});
    Kit::Icon(card, "quests/disc", {-295, 2}, 150);
    Kit::Icon(card, quest.Picture(), {-295, 4}, 108);
    Kit::Label(card, quest.Name(), {80, 56}, {560, 44}, Kit::Ink(36, Align::Left, Kit::kAccent));
    Kit::Label(card, quest.Description(), {80, 10}, {560, 60}, Kit::Ink(28, Align::Left));
    progressBar = &Kit::Bar(card, {80, -46}, {560, 46});
    ShowCount(static_cast<float>(from));
    Run(Replay());
}

// The number is cut to a whole count while the bar moves smoothly: 3.7 of 10 reads 3, with the bar
// at 0.37.
void QuestFloatUpNotification::ShowCount(float count) {
    progressBar->SetProgress(static_cast<int>(count), quest.rewardThreshold);
    progressBar->SetShare(count / static_cast<float>(quest.rewardThreshold));
}

Task QuestFloatUpNotification::Replay() {
    Node& card = GetNode();
    PlaySfx("sfx/whoosh");
    Animate(card).MoveTo(kShown, 0.35f, Ease::BackOut);
    co_await Wait(kBeforeFilling);

    Animate(card, "Filling")
        .Value(static_cast<float>(from), static_cast<float>(to), kFillSeconds, Ease::QuintOut,
               [this](float count) { ShowCount(count); });
    co_await Wait(kFillSeconds);

    // The tween lasts as long as the wait, so it may have a step left. Stopped first, it cannot
    // write over the final number.
    StopTweens(card, "Filling");
    progressBar->SetProgress(to, quest.rewardThreshold);
    if (to >= quest.rewardThreshold) {
        Kit::PopIn(Kit::Icon(card, "icons/tick", {350, 62}, 110).GetNode());
        PlaySfx("sfx/star");
    }
    co_await Wait(kAfterFilling);
    Animate(card).MoveTo(kHidden, kLeaveSeconds, Ease::BackIn).ThenDestroy();
}

}  // namespace zestora
