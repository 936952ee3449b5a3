/*
 * Builds the chest with its glow, button and key plaque, and switches between its full and
 * unfilled looks. Awake makes the nodes and then calls ShowKeys, which needs all of them.
 * OpenChest keeps the map busy for the length of the opening, then frees it and destroys the
 * chest.
 */
#include "menu/boxes/KeyChest.h"

#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "menu/detail/DetailLook.h"
#include "menu/levels/LevelMap.h"

namespace zestora {
namespace {

constexpr double kOpeningSeconds = 0.8;
constexpr float kButtonY = 56;  // the node stands on the shelf; the button is centred on the chest

}  // namespace

void KeyChest::Awake() {
    Node& node = GetNode();
    shine = &node.AddChild("Shine", {0, 76});
    Kit::Glow(*shine, {}, 330, Kit::kYellow);
    Kit::Rays(*shine, {}, 380, Color::Hex(0xffab1a));
    Kit::Sparkles(*shine, {}, {220, 180});

    Node& face = Kit::BlankButton(node, "KeyBox", {0, kButtonY}, {210, 200}, [this] { OnClickBox(); }).Face();
    boxSkeleton = &face.AddChild("Chest", {0, -kButtonY}).Add<Rig>("detail/chest");

    Node& plaque = DetailLook::AddPlaque(node, {12, -27}, 150);
    keyCountText = &Kit::Label(plaque, {}, {12, 0}, {112, 40}, Kit::Outlined(30));
    keySkeleton = &plaque.AddChild("Key", {-72, 12}).Scaled(0.8f).Add<Rig>("detail/key").Play("idle");
    ShowKeys(range.keys);
}

void KeyChest::ShowKeys(int keys) {
    // The chest counts as full only on equality: with an end of 12, 11 keys show 11/12 and the
    // idle chest.
    keyCountText->Set(fmt::format("{}/{}", keys, range.end));
    shine->SetActive(keys == range.end);
    boxSkeleton->Play(keys == range.end ? "full" : "idle");
}

void KeyChest::OpenChest(Callback onOpened) {
    // The busy test comes first, so a click refused by a busy map does not use up the single
    // opening.
    if (map.IsBusy() || std::exchange(hasClickOpenBox, true)) return;
    map.SetBusy(true);
    boxSkeleton->Play("click_open", false);
    PlaySfx("sfx/chest");
    Kit::Burst(shine->ViewPosition(), 1.3f);
    After(kOpeningSeconds, [this, onOpened = std::move(onOpened)] {
        Kit::Puff(shine->ViewPosition());
        map.SetBusy(false);
        GetNode().Destroy();
        onOpened();
    });
}

}  // namespace zestora
