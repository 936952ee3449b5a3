/*
 * Runs the shop window: one body with two tabs, a grid of boosters built once with the window, and
 * a ruby page made on demand. Opening and turning the page both go through Init. Closing has two
 * steps: OnHide asks the panel to close and may offer the free rubies, and OnClosed then clears
 * the pages and runs the caller's onShopClose.
 */
#include "store/shop/ShopController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/UIController.h"
#include "store/StoreScene.h"
#include "store/ports/RestaurantDetail.h"
#include "store/purchase/StoreCatalogue.h"
#include "store/shop/RubyPages.h"
#include "store/shop/ShopItemBtnController.h"
#include "store/videos/FreeRubyPanelController.h"

namespace zestora {

void ShopController::Start() { tmpRuby = DataController::Instance().Ruby(); }

void ShopController::OpenShopPanel(ShopPage page) {
    PlaySfx("sfx/popup");
    Init(page);
}

void ShopController::Init(ShopPage page) {
    const bool showsRubies = page == ShopPage::Rubies;
    Open();
    tabs->Select(showsRubies ? 1 : 0);
    itemPanel->SetActive(!showsRubies);
    // Made on the first visit and kept until the shop closes, so a player who has opened the full
    // page finds it again after a look at the boosters.
    if (showsRubies && !rubyPanel) rubyPanel = pages->Make<RubyPanelController>("RubyPage").GetNode();
    if (rubyPanel) rubyPanel->SetActive(showsRubies);
}

void ShopController::OnClickMore() {
    if (rubyPanel) rubyPanel->Destroy();
    rubyPanel = pages->Make<RubyPanelFullController>("FullRubyPage").GetNode();
}

void ShopController::OnHide() {
    if (!Close([this] { OnClosed(); })) return;
    UIController& ui = UIController::Instance();
    const RestaurantDetail* detail = Find<RestaurantDetail>();
    // The offer follows the shop only where a RestaurantDetail is on show and the UI stack is
    // empty.
    if (ui.CanBack && ui.StackLenght() == 0 && detail && detail->IsDetailShown()) FreeRubyPanelController::Spawn();
}

void ShopController::OnClosed() {
    // The shop can be opened again before the closing ends, and its pages must then stay.
    if (IsOpen()) return;
    itemPanel->SetActive(false);
    if (rubyPanel) rubyPanel->Destroy();
    // Emptied before the call, so that the action can set a new onShopClose without losing it.
    const Callback action = std::exchange(onShopClose, {});
    // In a level that began with 50 rubies, the action runs if there are 50 now and is dropped at
    // 40 as well as at 130.
    if (action && (IsInMenu() || DataController::Instance().Ruby() == tmpRuby)) action();
}

// --- Layout

void ShopController::Build() {
    constexpr float kTabsY = 220;
    // OpenShopPanel plays the sound itself, and Init has to open in silence.
    openSound.clear();
    closeSeconds = 0.15f;

    Node& body = Body().At(0, -24);
    Kit::Box(body, "kit/frame", {}, {1720, 920});
    Kit::Image(body, "shop/awning", {0, 436}).GetNode().Scaled(1.12f);
    Kit::Ribbon(body, Tr("shop_title"), {0, 450}, 720, Kit::Tone::Purple);
    AddCloseButton({860, 440});
    Kit::RubyCounter(body, {-610, kTabsY}, 300);
    tabs = &Kit::Tabs(body, {0, kTabsY},
                      {{"BoostersTab", Tr("shop_tab_boosters"), "icons/instant_cook"},
                       {"RubiesTab", Tr("shop_tab_rubies"), "icons/ruby"}},
                      [this](int tab) { Init(tab == 0 ? ShopPage::Boosters : ShopPage::Rubies); }, {380, 100});

    pages = &body.AddChild("Pages", {0, -124});
    itemPanel = &Kit::Grid(*pages, {}, 3, {24, 16}).SetActive(false);
    for (const ShopBooster& booster : StoreCatalogue::Get().boosters) {
        itemPanel->Make<ShopItemBtnController>("Booster", booster.itemId, booster.canClaimFree);
    }
}

}  // namespace zestora
