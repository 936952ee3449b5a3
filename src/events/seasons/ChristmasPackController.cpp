/*
 * Shows one Christmas pack as a card and handles its purchase. Awake builds the card once, and
 * InitPack then sets its look from the stored purchase mark. After a completed purchase the rubies
 * are paid, the mark is stored and InitPack runs again on the same nodes.
 */
#include "events/seasons/ChristmasPackController.h"

#include "foundation/shell/rewards/Payout.h"
#include "platform/Preferences.h"
#include "store/purchase/OfferParts.h"
#include "store/purchase/Packs.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {
namespace {

constexpr float kBoughtTextAlpha = 0.75f;
const Vec2 kCardSize{360, 560};

}  // namespace

bool ChristmasPack::HasPurchased() const { return Preferences::Instance().GetInt(packSku) == 1; }

void ChristmasPack::MarkPurchased() const { Preferences::Instance().SetInt(packSku, 1); }

// Rules

void ChristmasPackController::OnClickBuy() {
    PurchaseController::Instance().Buy(*this, pack.packSku, [this] { OnCompleteBuyPack(); });
}

void ChristmasPackController::OnCompleteBuyPack() {
    PayWithFlights({{kRubyId, rubyAmount}}, GetNode().WorldPosition());
    pack.MarkPurchased();
    // InitPack reads the mark back from the preferences, so it must follow MarkPurchased or the
    // card would still be offered.
    InitPack();
}

// Layout

void ChristmasPackController::Awake() {
    // The same field feeds the label and the payout, so the card pays exactly the amount it shows.
    rubyAmount = IAPPackHelper::GetGoods(pack.packSku).rubyAmount;

    Node& card = GetNode().Sized(kCardSize);
    goods = &Kit::Box(card, "christmas/card", {}, kCardSize).GetNode();
    Kit::Rays(*goods, {0, 110}, 330);
    // The last value is 2, 2.3 and 2.6 for the three cards, which keeps their pictures from
    // bobbing in step.
    Kit::Bob(Kit::Icon(*goods, pack.picture, {0, 98}, 280).GetNode(), 6, 2 + 0.3f * static_cast<float>(index));
    Kit::Image(*goods, "christmas/snow_cap", {0, kCardSize.y / 2});

    texts = &card.AddChild("Texts");
    Kit::Amount(*texts, "icons/ruby", std::to_string(rubyAmount), {0, -58}, {300, 76}, Kit::Outlined(58));
    AddOldPrice(*texts, pack.oldpackSku, {0, -130});
    buyBtn = &AddBuyButton(*texts, fmt::format("BuyChristmas{}", index + 1), pack.packSku, {0, -210},
                           [this] { OnClickBuy(); }, {300, 104});
    // The tick hangs on the card itself, outside the two nodes that InitPack greys and fades.
    boughtMark = &Kit::Icon(card, "icons/tick", {110, 30}, 110).GetNode();
    InitPack();
}

void ChristmasPackController::InitPack() {
    const bool isBought = pack.HasPurchased();
    goods->grey = isBought;
    texts->alpha = isBought ? kBoughtTextAlpha : 1;
    boughtMark->SetActive(isBought);
    buyBtn->SetAvailable(!isBought);
}

}  // namespace zestora
