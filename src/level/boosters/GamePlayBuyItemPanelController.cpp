/*
 * Sells a fixed pack of one booster for rubies during a level. Build lays out the ruby counter and
 * the price button, whose click either pays or, when the balance is too low, leads to the ruby
 * offers. Buying and hiding both close the panel with the same callback.
 */
#include "level/boosters/GamePlayBuyItemPanelController.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "level/boosters/BoosterButton.h"
#include "store/inlevel/OfferRotation.h"
#include "store/shop/BoosterText.h"

namespace zestora {
namespace {

constexpr int kUnitsSold = 3;

}  // namespace

void GamePlayBuyItemPanelController::Spawn(ItemType item, Callback closeCallBack) {
    SpawnPanel<GamePlayBuyItemPanelController>(item, std::move(closeCallBack));
}

void GamePlayBuyItemPanelController::OnClickBuy() {
    DataController& data = DataController::Instance();
    const int price = data.GetItemCost(itemId);
    // Exactly enough is enough: 20 rubies pay a price of 20 and leave 0.
    if (data.Ruby() < price) {
        OnClickBuyRuby();
        return;
    }
    // Nothing is charged or added unless Close returns true, so a click that cannot close the
    // panel buys nothing.
    if (!Close(closeCallBack)) return;
    FirebaseServiceController::Instance().TrackingSpendRuby("buy.item", price);
    data.SetRuby(data.Ruby() - price);
    data.AddItem(itemId, kUnitsSold);
    // Saved after both changes, so the payment and the boosters are stored together.
    data.SaveData(true);
    PlaySfx("sfx/purchase");
}

void GamePlayBuyItemPanelController::OnClickBuyRuby() { offers->ShowPackInGame(); }

void GamePlayBuyItemPanelController::Build() {
    offers = &GetNode().Add<OfferRotation>();
    CounterPill& rubies = Kit::RubyCounter(Backdrop(), {}, 280);
    rubies.GetNode().Anchored(Anchor::TopRight, {-200, -170});
    rubies.AddPlus("MoreRubies", [this] { OnClickBuyRuby(); });

    Node& body = Frame(ItemName(itemId), {860, 720});
    Kit::Showcase(body, ItemPicture(itemId), {0, 110}, 250);
    Kit::Label(body, fmt::format("x{}", kUnitsSold), {140, 20}, {140, 80}, Kit::Outlined(64));
    Kit::Label(body, BoosterText(itemId), {0, -95}, {720, 100});
    Kit::PriceButton(body, "Buy", "icons/ruby", DataController::Instance().GetItemCost(itemId), {0, -228},
                     [this] { OnClickBuy(); });
}

}  // namespace zestora
