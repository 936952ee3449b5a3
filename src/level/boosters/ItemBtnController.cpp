/*
 * Lets the player tick boosters on the level map and teaches buying and equipping them through
 * hints. The ticks live in LevelDataController; isActive only remembers that this button made one
 * since it was last enabled, and that is the tick OnSelectLevelChange takes back. A click without
 * stock leads to the shop, and closing the shop leads to the equip hint. BoosterRow builds the
 * buttons and passes a level change on to them.
 */
#include "level/boosters/ItemBtnController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "store/shop/ShopController.h"

namespace zestora {
namespace {

using Hint = BoosterHints::Hint;

constexpr float kGap = 20;

}  // namespace

void ItemBtnController::OnEnable() {
    isActive = false;
    if (helperHand) helperHand->Destroy();
    BoosterButton::OnEnable();
    if (IsUnlocked()) ShowHintOnce(Quantity() > 0 ? Hint::Equip : Hint::Buy);
}

bool ItemBtnController::IsTicked() const { return LevelDataController::Instance().CheckItemActive(itemId); }

void ItemBtnController::OnClickUnlocked() {
    LevelDataController& levels = LevelDataController::Instance();
    // With 2 in stock, the first click ticks and the second unticks. With none, isActive is false,
    // the removal below clears a tick left from before, and the shop opens.
    isActive = !IsTicked() && Quantity() > 0;
    if (isActive) {
        levels.AddItem(itemId);
        return;
    }
    levels.RemoveItem(itemId);
    if (Quantity() <= 0) OpenShop();
}

void ItemBtnController::OpenShop() {
    ShopController& shop = ShopController::Instance();
    shop.OnClickItemPanel();
    shop.onShopClose = Guard([this] { ShowEquipTutorial(); });
}

void ItemBtnController::ShowEquipTutorial() { ShowHintOnce(Hint::Equip); }

void ItemBtnController::OnSelectLevelChange() {
    if (std::exchange(isActive, false)) LevelDataController::Instance().RemoveItem(itemId);
    Refresh();
}

// A hint counts as seen from the moment it is shown. Older versions kept that in the preferences.
void ItemBtnController::ShowHintOnce(Hint hint) {
    const bool isBuy = hint == Hint::Buy;
    // A booster has two entries in the completed list, its id for equipping and id + 1 for buying:
    // an id of 40 would use 40 and 41. Boosters with consecutive ids would share an entry.
    const int tutorialId = ItemId(itemId) + (isBuy ? 1 : 0);
    std::vector<int>& completed = DataController::Instance().GetTutorialData();
    if (std::ranges::count(completed, tutorialId) > 0) return;
    // Added before the older key is read, so a hint seen under that key joins the list and the
    // check above catches it next time.
    completed.push_back(tutorialId);

    const std::string olderKey = (isBuy ? "item_buy_tut" : "item_equip_tut") + std::to_string(ItemId(itemId));
    if (Preferences::Instance().GetInt(olderKey) == 1) return;
    LogEvent("tut_boost_level_select", {{isBuy ? "buy" : "equip", ItemId(itemId)}});
    if (auto* hints = Find<BoosterHints>())
        hints->ShowBoosterHint(hint, itemId, GetNode(), Guard([this] { OnClick(); }));
}

void ItemBtnController::ShowHelperHandTutorial() {
    if (helperHand || !IsRecommended()) return;
    helperHand = Kit::Image(GetNode(), "icons/hand", {20, -20}).GetNode().Scaled(0.7f).Rotated(20);
    helperHand->z = -1;
    Kit::Bob(*helperHand, 14, 0.8f);
    Run(HideHandOnPress());
}

Task ItemBtnController::HideHandOnPress() {
    do {
        // The first check comes a frame later, so a press in the frame that showed the hand does
        // not remove it.
        co_await NextFrame();
    } while (!Input::PointerPressed());
    helperHand->Destroy();
}

BoosterRow& BoosterRow::Create(Node& parent, Vec2 at) {
    constexpr float kStep = BoosterButton::kSide + kGap;
    Node& node = parent.AddChild("Boosters", at).Sized(kToggleBoosters.size() * kStep - kGap, BoosterButton::kSide);
    auto& row = node.Add<BoosterRow>();
    // With sides of 140 and gaps of 20, four buttons are 4 * 160 - 20 = 620 wide. The first centre
    // lies at (140 - 620) / 2 = -240, followed by -80, 80 and 240.
    float x = (BoosterButton::kSide - node.size.x) / 2;
    for (const BoosterItem& booster : kToggleBoosters) {
        row.buttons.push_back(&node.AddChild(booster.buttonName, {x, 0}).Add<ItemBtnController>(booster.item));
        x += kStep;
    }
    return row;
}

void BoosterRow::OnSelectLevelChange() {
    for (ItemBtnController* button : buttons) button->OnSelectLevelChange();
}

}  // namespace zestora
