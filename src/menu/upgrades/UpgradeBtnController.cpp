/*
 * Draws one upgrade's button, which is a closed parcel until the item has been unpacked and a card
 * with picture, stars and marker afterwards. Awake builds the nodes for both looks, and Init
 * chooses between them from the item's lock and a stored preference. An unlocked item that has not
 * been unpacked yet opens its parcel by a coroutine, which ends in the same ShowItem. Taps go to
 * the owning panel, or to a message while the item is locked.
 */
#include "menu/upgrades/UpgradeBtnController.h"

#include <algorithm>

#include "engine/anim/Rig.h"
#include "foundation/config/LevelRules.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "menu/detail/DetailLook.h"
#include "menu/upgrades/UpgradeController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr double kUnpackSeconds = 0.7;
constexpr float kParcelWidth = 420;  // with room around it

// One preference per item id, for example box_open12 for id 12.
std::string BoxOpenKey(const UpgradeItem& item) { return fmt::format("box_open{}", item.id); }

}  // namespace

void UpgradeBtnController::Awake() {
    Node& node = GetNode();
    const Vec2 size = node.size;
    const float foot = -size.y / 2;
    const std::string name = fmt::format("{}{}", item.IsMachine() ? "Machine" : "Ingredient", item.id);
    Node& face = Kit::BlankButton(node, name, {}, size, [this] { OnSelect(); }).Face();

    card = &Kit::Box(face, "kit/sheet", {}, size);
    focusFrame = &Kit::Rays(face, {}, std::min(size.x, size.y) * 1.1f).SetActive(false);
    picture = &face.AddChild("Picture", {0, 2}).Sized(size - Vec2(44, 52));
    // The parcel is fitted to the tighter side. A button of 210 by 300 gives min(210, 330) / 420 =
    // 0.5.
    const float parcelScale = std::min(size.x, size.y * 1.1f) / kParcelWidth;
    mysteryBox = &face.AddChild("Parcel", {0, foot + 2}).Scaled(parcelScale).Add<Rig>("detail/parcel").Play("closed");

    pipRow = &DetailLook::AddPlaque(node, {0, foot - 25}, 148);
    levels = DetailLook::AddStars(*pipRow, {0, 2}, kMaxUpgradeLevel, 0, 42);
    // Takes the place of the star plaque, which Init hides for a locked item.
    if (!item.IsUnlocked()) Kit::Icon(node, "icons/lock", {0, foot - 25}, 50);

    recommendTag = &Kit::Icon(face, "detail/recommended", {30 - size.x / 2, size.y / 2 - 30}, 80).GetNode();
    marker = &Kit::Icon(face, {}, size / 2.f - 28.f, 72);
    Kit::Bob(marker->GetNode(), 5, 0.9f);
}

void UpgradeBtnController::Init() {
    const bool isUnlocked = item.IsUnlocked();
    recommendTag->SetActive(isUnlocked && item.IsRecommended());
    // Both must hold: the preference only says that the parcel was opened before, and a locked
    // item keeps its parcel in any case.
    if (isUnlocked && Preferences::Instance().HasKey(BoxOpenKey(item))) {
        mysteryBox->GetNode().SetActive(false);
        ShowItem();
        return;
    }
    card->GetNode().SetActive(false);
    pipRow->SetActive(false);
    // Init may run again while the parcel is opening; the check keeps a second coroutine from
    // starting.
    if (isUnlocked && !unpacking.IsRunning()) unpacking = Run(OpenMysteryBox());
}

void UpgradeBtnController::ShowItem() {
    // Clears the old picture first, or each refresh would lay another one over it.
    picture->DestroyChildren();
    item.AddPicture(*picture, item.Level(), picture->size);
    card->GetNode().SetActive(true);
    pipRow->SetActive(true);
    ShowMarkers(false);
}

Task UpgradeBtnController::OpenMysteryBox() {
    mysteryBox->Play("click_open", false);
    co_await Wait(kUnpackSeconds);
    PlaySfx("sfx/sparkle");
    Kit::Puff(picture->ViewPosition());
    mysteryBox->GetNode().SetActive(false);
    ShowItem();
    // Comes after ShowItem, which gives the node the picture that pops in.
    Kit::PopIn(*picture);
    // Written last, so an opening that is cut short is not recorded and plays again next time.
    Preferences::Instance().SetInt(BoxOpenKey(item), 1);
}

void UpgradeBtnController::OnSelect() {
    if (item.IsUnlocked()) {
        panel.OnSelectItem(*this);
        return;
    }
    // A locked item cannot be selected. Its parcel plays a clip once and a message explains,
    // worded for a machine or an ingredient.
    mysteryBox->Play("idle", false);
    ItemMessagePanel::Show(item.IsMachine() ? Tr("unlock_machin_panel_message")
                                            : Tr("unlock_ingredient_panel_message"));
}

void UpgradeBtnController::SetFocused(bool focused) {
    card->Set(focused ? "kit/card_gold" : "kit/sheet");
    focusFrame->SetActive(focused);
}

void UpgradeBtnController::ShowMarkers(bool isBlinkOn) {
    // During an upgrade the star being earned blinks. At level 1 two stars are lit when the blink
    // is on and one when it is off.
    const int lit = item.Level() + (item.IsUpgrading() && isBlinkOn ? 1 : 0);
    for (int i = 0; i < kMaxUpgradeLevel; ++i) DetailLook::LightStar(*levels[i], i < lit);

    // An upgrade under way has its own pair of pictures, the gift once the claim marker is due and
    // the clock until then; the arrow is considered only when none is running.
    if (item.IsUpgrading()) {
        marker->Set(item.ShowsClaimMarker() ? "icons/gift" : "icons/clock");
    } else {
        marker->Set(item.ShowsUpgradeArrow() ? "icons/upgrade" : "");
    }
}

}  // namespace zestora
