/*
 * Builds one level's cake on the map and shows its standing, stars, key and focus. Awake makes the
 * fixed parts, and FinishSetUp adds the key a moment later and selects the level that should have
 * focus. Taps take the same path through OnSelectLevel, which turns locked levels away and hands
 * the others to levelSelector.
 */
#include "menu/levels/LevelBtnController.h"

#include <array>

#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "menu/detail/DetailLook.h"
#include "menu/levels/LevelMap.h"

namespace zestora {
namespace {

constexpr double kSetUpDelay = 0.1;
constexpr float kButtonY = 64;  // the node stands on the shelf; the button is centred on the cake
constexpr float kPlaqueY = -27;

// Levels count from 1. The first shelf runs vanilla, berry, cocoa and the second berry, cocoa,
// vanilla, so the same flavour does not stand directly above itself.
const char* CakeSkin(LevelStanding standing, int level) {
    constexpr std::array kFlavours{"cocoa", "vanilla", "berry"};
    if (standing == LevelStanding::Current) return "current";
    if (standing == LevelStanding::Locked) return "locked";
    // Shifted from shelf to shelf, so that no two neighbours are alike.
    return kFlavours[(level + (level - 1) / kFlavours.size()) % kFlavours.size()];
}

}  // namespace

void LevelBtnController::Awake() {
    Node& node = GetNode();
    const bool isLocked = standing == LevelStanding::Locked;
    focusFrame = &node.AddChild("Focus").SetActive(false);
    Kit::Image(*focusFrame, "detail/alcove", {0, 6});
    Kit::Sparkles(*focusFrame, {0, 100}, {200, 140});
    Kit::Image(node, "detail/doily", {0, 2});

    auto& button =
        Kit::BlankButton(node, fmt::format("Level{}", index), {0, kButtonY}, {210, 210}, [this] { OnSelectLevel(); });
    if (isLocked) button.SetSound("sfx/deny");
    // The offset undoes the button's own height of 64, which puts the cake's origin back on the
    // shelf.
    cake = &button.Face().AddChild("Cake", {0, -kButtonY}).Add<Rig>("detail/cake").SetSkin(CakeSkin(standing, index));
    cake->Play("idle").realTime = true;
    TextStyle number = Kit::Outlined(50);
    if (isLocked) number.outline = Color::Hex(0x6f6a70);
    // Attached to the cup, so the number moves with the cake's animation.
    Kit::Label(*cake->Part("cup"), std::to_string(index), {0, 33}, {110, 60}, number);

    // Tested before the lock, so a locked extra job wears its tag and no lock icon, though its
    // cake is still grey with the locked skin's number outline.
    if (marks.isExtraJob) {
        Kit::Tag(node, Tr("level_extra_job"), {0, kPlaqueY}, 216, Kit::Tone::Gold);
    } else if (isLocked) {
        Kit::Icon(node, "icons/lock", {0, kPlaqueY}, 50);
    } else {
        // The plaque widens with the places for stars: three make it 147 wide.
        Node& plaque = DetailLook::AddPlaque(node, {0, kPlaqueY}, 30 + 39 * static_cast<float>(marks.starPlaces));
        DetailLook::AddStars(plaque, {0, 2}, marks.starPlaces, marks.stars, 42);
    }

    keyPlace = &node.AddChild("KeyPlace", {72, 128});
}

void LevelBtnController::Start() {
    After(kSetUpDelay, [this] { FinishSetUp(); });
}

void LevelBtnController::FinishSetUp() {
    if (marks.showsKey) {
        key = &keyPlace->Make<Rig>("Key", "detail/key").Play("idle");
        Kit::PopIn(key->GetNode());
    }
    // Comes after the key is made, so that a key on the focused level can shake with it.
    if (index == levelSelector.GetFocusLevelIndex()) OnSelectLevel();
}

void LevelBtnController::OnSelectLevel() {
    if (standing == LevelStanding::Locked) {
        // The selector is not told, so the present focus stays where it is.
        Kit::Shake(Cake());
    } else {
        levelSelector.OnSelectLevel(*this);
    }
}

Node& LevelBtnController::Cake() const { return cake->GetNode(); }

void LevelBtnController::OnFocus() {
    Kit::PopIn(focusFrame->Scaled(1).SetActive(true));
    cake->Play("selected");
    // There is no key on levels that show none, nor on any level before FinishSetUp has run.
    if (key) key->Play("shake");
}

void LevelBtnController::OnLostFocus() {
    focusFrame->SetActive(false);
    cake->Play("idle");
    if (key) key->Play("idle");
}

}  // namespace zestora
