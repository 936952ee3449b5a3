/*
 * Draws one booster's card and sells it. Awake builds the widgets, and OnEnable fills them from
 * the save each time the card is shown, so a booster unlocked meanwhile appears in colour. A
 * purchase checks the rubies, changes the save, and only then plays its effects. The number on the
 * card is the stock in the save less the items still flying towards it, so both have to be kept in
 * step.
 */
#include "store/shop/ShopItemBtnController.h"

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/TooltipController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "platform/Analytics.h"
#include "store/StoreScene.h"
#include "store/ports/FreeBoosterHint.h"
#include "store/shop/BoosterText.h"
#include "store/shop/NeedRubyPanel.h"
#include "store/shop/ShopController.h"

namespace zestora {
namespace {

constexpr int kItemsPerPurchase = 3;

}  // namespace

void ShopItemBtnController::OnEnable() {
    const bool isUnlocked = DataController::Instance().IsItemUnlocked(itemId);
    background->Set(isUnlocked ? "shop/card_blue" : "shop/card_grey");
    itemIcon->grey = !isUnlocked;
    lock->SetActive(!isUnlocked);
    buyBtn->SetAvailable(isUnlocked);
    ShowCount();
    ShowPrice();

    auto* hint = Find<FreeBoosterHint>();
    if (hint && isUnlocked && IsHintDue()) {
        // The hint gets the same handler as the button, so a purchase through it takes the same
        // path.
        hint->ShowFreeBoosterHint(itemId, buyBtn->GetNode(), Guard([this] { OnClickBuy(); }));
    }
}

bool ShopItemBtnController::IsFreePurchaseDue() const {
    return canClaimFree && !DataController::Instance().HasClaimFree(itemId);
}

// For an unlock at level 8, the hint is due in level 8 of the same chapter, and for Instant_Cook
// in level 7 too. It ends once the free claim is used. The item must have data, since the lookup
// is not checked.
bool ShopItemBtnController::IsHintDue() const {
    const std::optional<LevelData>& level = LevelDataController::Instance().currentLevel;
    if (!level || !IsFreePurchaseDue()) return false;
    const auto unlock = DataController::Instance().GetItemDataById(itemId)->GetUnlockCondition();
    const bool isOneEarly = itemId == ItemType::Instant_Cook && level->id + 1 == unlock.level;
    return level->chapter == unlock.chapter && (level->id == unlock.level || isOneEarly);
}

void ShopItemBtnController::OnClickBuy() {
    DataController& data = DataController::Instance();
    // Fixed before anything changes, because ClaimFree below ends the free state. At a cost of 0
    // even a player without rubies gets through.
    const int cost = IsFreePurchaseDue() ? 0 : data.GetItemCost(itemId);
    if (data.Ruby() < cost) {
        // With 30 rubies and a cost of 50, the menu opens a panel for the missing 20, while a
        // level turns the shop to its ruby page.
        IsInMenu() ? NeedRubyPanel::Spawn(cost - data.Ruby()) : ShopController::Instance().OnClickRubyPanel();
        return;
    }
    LogEvent("shop_boost", {{"buy", ItemId(itemId)}});
    data.SetRuby(data.Ruby() - cost);
    if (cost > 0) {
        FirebaseServiceController::Instance().TrackingSpendRuby("buy.item", cost);
    } else {
        data.ClaimFree(itemId);
    }
    data.AddItem(itemId, kItemsPerPurchase);
    // Comes after the rubies, the claim and the items have been changed, so that this save holds
    // both sides of the trade.
    data.SaveData(true);

    PlaySfx("sfx/purchase");
    // In a level nothing flies, so the count below jumps by three at once.
    if (IsInMenu()) FlyItemsIn();
    ShowCount();
    // A free claim has just been used up, and the label has to go from free to the price in
    // rubies.
    ShowPrice();
}

void ShopItemBtnController::OnClickInfo() { tooltip->Show(); }

void ShopItemBtnController::OnClickItemIcon() {
    const DataController& data = DataController::Instance();
    if (!data.IsItemUnlocked(itemId)) ItemMessagePanel::Show(data.GetItemUnlockMessage(itemId));
}

void ShopItemBtnController::FlyItemsIn() {
    const Callback onArrive = Guard([this] {
        --itemsInFlight;
        ShowCount();
        Kit::Bump(*itemIcon);
    });
    for (int k = 0; k < kItemsPerPurchase; ++k) {
        ++itemsInFlight;
        // The three get 0.25, 0.31 and 0.37 seconds, so that they don't land together.
        Kit::FlyIn(ItemPicture(itemId), buyBtn->GetNode().WorldPosition(), itemIcon->WorldPosition(), onArrive,
                   {.homeSeconds = 0.25f + 0.06f * k});
    }
}

// --- Layout

void ShopItemBtnController::ShowCount() {
    // With 2 in stock and three bought, the save says 5 at once, but the card shows 2 and then 3,
    // 4 and 5 as the items land.
    itemCount->Set(DataController::Instance().GetItemQuantity(itemId) - itemsInFlight);
}

void ShopItemBtnController::ShowPrice() {
    if (IsFreePurchaseDue()) {
        buyBtn->SetIcon("").SetLabel(Tr("common_free"));
    } else {
        buyBtn->SetIcon("icons/ruby").SetLabel(std::to_string(DataController::Instance().GetItemCost(itemId)));
    }
}

void ShopItemBtnController::Awake() {
    const std::string id = std::to_string(ItemId(itemId));
    Node& node = GetNode().Sized(510, 262);
    background = &Kit::Box(node, "shop/card_blue", {}, node.size);
    Kit::Glow(node, {-142, 12}, 240, {});
    Node& icon = Kit::BlankButton(node, "ShopIcon" + id, {-142, 12}, {170, 170}, [this] { OnClickItemIcon(); }).Face();
    itemIcon = &Kit::Icon(icon, ItemPicture(itemId), {}, 170).GetNode();
    lock = &Kit::Icon(icon, "icons/lock", {50, -40}, 90).GetNode();
    Node& stock = Kit::Box(node, "kit/pill", {-186, -76}, {96, 56}).GetNode();
    itemCount = &Kit::Label(stock, "", {}, {84, 48}, Kit::Outlined(32));

    tooltip =
        &node.AddChild("TipAnchor", {-142, 30}).Add<TooltipController>(ItemPicture(itemId), BoosterText(itemId), "");

    Kit::Label(node, ItemName(itemId), {72, 80}, {250, 66}, Kit::Ink(32));
    Kit::Label(node, fmt::format("x{}", kItemsPerPurchase), {86, 24}, {200, 52}, Kit::Outlined(42));
    // The price of 0 is overwritten by ShowPrice when the card is enabled.
    buyBtn =
        &Kit::PriceButton(node, "BuyBooster" + id, "icons/ruby", 0, {92, -56}, [this] { OnClickBuy(); }, {260, 100});
    Kit::IconButton(
        node, "ShopInfo" + id, Kit::Tone::Blue, "icons/info", {226, 100}, [this] { OnClickInfo(); }, 64);
}

}  // namespace zestora
