/*
 * Lets a player who is short of gold pay the rest of an upgrade's price in rubies. Build lays the
 * panel out, and ShowPrice splits the price into gold and rubies, again on each data change while
 * the panel is open. OnClickUpgrade charges the split that ShowPrice last stored in ruby, starts
 * the delivery and then runs the caller's callback.
 */
#include "menu/upgrades/UpgradeWithRubyPanel.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Device.h"
#include "store/ads/AdsController.h"
#include "store/shop/ShopController.h"
#include "store/videos/FreeCoinPanelController.h"

namespace zestora {

void UpgradeWithRubyPanel::Build() {
    closeSeconds = 0.25f;
    Node& body = Frame(Tr("upgrade_short_title"), {900, 780});
    Kit::Rays(body, {0, 180}, 380, Kit::kYellow);
    item.AddPicture(body.AddChild("Picture", {0, 180}), item.Level() + 1, {280, 210});
    goldAmount = &Kit::Bar(body, {20, 4}, {520, 60}, Kit::Tone::Gold);
    Kit::Icon(body, "icons/coins", {-252, 10}, 112);
    Kit::Label(body, Tr("upgrade_short_description"), {0, -114}, {760, 120});
    payBtn = &Kit::PriceButton(body, "PayWithRubies", "icons/ruby", 0, {0, -262}, [this] { OnClickUpgrade(); });

    // Gold may be bought in the shop while the offer waits under it.
    ShowPrice();
    DataController::Instance().onDataChange.Connect(*this, [this] {
        if (IsOpen()) ShowPrice();
    });
}

void UpgradeWithRubyPanel::ShowPrice() {
    const int gold = DataController::Instance().Gold();
    const bool isShort = gold < item.Price();
    // At a price of 500 with 320 gold, the missing 180 is turned into rubies. With 500 gold or
    // more, ruby is 0 and the button shows the whole price in coins.
    ruby = isShort ? ShortfallInRubies(item.Price(), gold) : 0;
    goldAmount->SetProgress(gold, item.Price());
    payBtn->SetIcon(isShort ? "icons/ruby" : "icons/coin").SetLabel(std::to_string(isShort ? ruby : item.Price()));
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
    auto& data = DataController::Instance();
    // The panel stays open under the shop, so rubies bought there can be spent on the same offer.
    if (data.Ruby() < ruby) {
        ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
        return;
    }
    // Nothing is spent unless the panel really closes and the item is still on offer.
    if (!Close() || item.Phase() != UpgradePhase::Offered) return;

    // With 320 gold against a price of 500 all 320 go; with 700 gold only 500 go.
    const int gold = std::min(data.Gold(), item.Price());
    data.SetRuby(data.Ruby() - ruby);
    data.SetGold(data.Gold() - gold);
    item.StartDelivery();
    aUpgradeUsingRuby();

    const auto& analytics = FirebaseServiceController::Instance();
    analytics.TrackingSpendGold(item.SpendName(), gold);
    if (ruby > 0) analytics.TrackingSpendRuby(item.SpendName(), ruby);
}

void UpgradeWithRubyPanel::OnClickClose() {
    // No video is offered while the device is offline.
    if (!Close() || !Device::Instance().IsReachable()) return;
    if (AdsController::Instance().CanWatchVideo(Placement::kMenuCoin)) FreeCoinPanelController::Spawn();
}

}  // namespace zestora
