/*
 * When the map appears, a coroutine checks whether the level just won belongs to this chapter and
 * granted a key. If so, the key flies from that level's button to the chest, and only then does
 * the count go up. The shared record of the win is then cleared, and until that point clicks on
 * the box are ignored. Afterwards a click either opens a full chest and hands over to the level
 * map, or shows the panel about the missing keys.
 */
#include "menu/boxes/KeyBoxBtnController.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "menu/boxes/KeyPanelController.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr float kFlightSeconds = 0.25f;
constexpr int kKeyBoxTutorial = 6000;
constexpr const char* kKeyBoxSeenKey = "key_box";  // only an earlier install can have left it at 1

}  // namespace

KeyBoxBtnController::KeyBoxBtnController(LevelSelectorController& levelMap, LevelRange closedRange)
    : KeyChest(levelMap, closedRange), levelSelector(levelMap) {}

void KeyBoxBtnController::Start() { Run(CollectKey()); }

Task KeyBoxBtnController::CollectKey() {
    auto& levels = LevelDataController::Instance();
    const auto& won = levels.lastestPassedLevel;
    const bool hasNewKey = won && won->chapter == levelSelector.Chapter() && won->IsJustGrantKey();
    LevelBtnController* source = hasNewKey ? levelSelector.GetLevelBtn(won->id) : nullptr;
    // The range already counts the new key, so with 5 keys the label reads 4 until the flight
    // ends. A last key therefore does not make the chest look full too early.
    if (source) ShowKeys(range.keys - 1);
    co_await Wait(0.25);

    if (source) {
        co_await FlyKeyIn(source);
        ShowKeys(range.keys);
        co_await Wait(0.25);
    }
    isCollectingKey = false;
    // Uses up the win, so that a box made later does not replay the flight. `won` refers to this
    // same optional and must not be read through after this.
    levels.lastestPassedLevel.reset();
    levels.collectedGold = 0;

    if (range.IsFull()) OfferWalkthrough();
    if (source && !range.IsFull()) levelSelector.FocusCurrentLevel();
}

Task KeyBoxBtnController::FlyKeyIn(LevelBtnController* from) {
    // A child of the box, so that it moves with the shelves.
    Node& key = GetNode().AddChild("FlyingKey");
    key.SetViewPosition(from->KeyPlace().ViewPosition());
    key.z = -1;
    Kit::Glow(key, {}, 190);
    key.Make<Rig>("Key", "detail/key").Play("FX_key", false);
    Kit::Burst(key.ViewPosition());
    PlaySfx("sfx/sparkle");
    co_await Wait(1);

    levelSelector.FocusBoxKey();
    // The key is a child of the box, so the target is converted from view space into the box's own
    // space.
    const Vec2 home = GetNode().ToView().Inverse().Apply(keySkeleton->GetNode().ViewPosition());
    Animate(key).MoveTo(home, kFlightSeconds, Ease::Linear).ThenDestroy();
    co_await Wait(kFlightSeconds);

    PlaySfx("sfx/key");
    keySkeleton->Play("FX_key", false);
    co_await Wait(1);
}

void KeyBoxBtnController::OfferWalkthrough() {
    auto& data = DataController::Instance();
    if (Preferences::Instance().GetInt(kKeyBoxSeenKey) == 1) data.HasRestaurantTutorial(kKeyBoxTutorial);
    auto* walkthroughs = Find<MenuWalkthroughs>();
    if (walkthroughs && data.HasRestaurantTutorial(kKeyBoxTutorial)) {
        walkthroughs->ShowKeyBox(*GetNode().FindChild("KeyBox"));
    }
}

void KeyBoxBtnController::OnClickBox() {
    if (isCollectingKey || levelSelector.IsBusy()) return;
    if (range.IsFull()) {
        // Captures the map and not this box, because the box's node is destroyed before the
        // callback runs.
        OpenChest([&map = levelSelector] { map.OnClickOpenLevelBox(); });
    } else {
        SpawnPanel<KeyPanelController>(levelSelector, range);
    }
}

}  // namespace zestora
