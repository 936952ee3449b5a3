/*
 * Builds the shop's cards and plays the show that follows a purchase. AddShopCard picks the class
 * by the card's kind; OfferCard::Awake lays out the common parts, and StarterPackCard adds to
 * them. The buy button goes through BuyOffer, which grants the goods by itself and then comes back
 * to OnBought, so OnBought must hold effects and no goods.
 */
#include "store/shop/OfferCards.h"

#include <cctype>

#include "foundation/data/DataController.h"
#include "foundation/shell/AudioController.h"
#include "store/StoreScene.h"
#include "store/offers/StarterPackController.h"
#include "store/purchase/OfferParts.h"

namespace zestora {
namespace {

constexpr int kFlyingRubies = 5;
constexpr int kFlyingItems = 10;

std::string ButtonName(const std::string& productId) {
    // An id ending in ".ruby1" gives "BuyRuby1". Without a dot, rfind returns npos, and npos + 1
    // wraps to 0, so the whole id is used.
    std::string product = productId.substr(productId.rfind('.') + 1);
    product[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(product[0])));
    return "Buy" + product;
}

const char* Background(OfferKind kind) {
    if (kind == OfferKind::Starter) return "shop/card_plum";
    if (kind == OfferKind::ShopPack) return "shop/card_gold";
    return kind == OfferKind::RemoveAds ? "shop/card_blue" : "shop/card_rose";
}

// The starter pack has no fixed card: its product and picture come from the terms in force when
// this is called.
ShopCard StarterCard() {
    const OfferTerms terms = StarterPackPanelController::CurrentTerms();
    return {terms.packId, "pack", terms.picture, "pack_starter"};
}

}  // namespace

// `goods` reads `card.id` because `shown` has been moved from by then; this needs `card` to be
// declared before `goods`.
OfferCard::OfferCard(ShopCard shown, OfferKind offerKind)
    : card(std::move(shown)), goods(IAPPackHelper::GetGoods(card.id)), kind(offerKind) {}

void OfferCard::OnClickBuy() {
    // BuyOffer guards the callback with this card, so `picture` is not touched if the card is gone
    // when the payment arrives.
    BuyOffer(*this, kind, card.id, [this] {
        Kit::Burst(picture->ViewPosition());
        OnBought();
    });
}

void OfferCard::FlyRubies() {
    if (!IsInMenu()) return;
    const Callback onArrive = Guard([this] {
        PlaySfx("sfx/ruby");
        Kit::Bump(*picture);
    });
    // The scatter times are 0.5, 0.56, 0.62, 0.68 and 0.74 seconds, so the rubies arrive one after
    // another, each with its own sound and bump.
    for (int k = 0; k < kFlyingRubies; ++k) {
        Kit::FlyIn("icons/ruby", GetNode().WorldPosition(), picture->WorldPosition(), onArrive,
                   {.scatterSeconds = 0.5f + 0.06f * k, .homeSeconds = 0.5f});
    }
}

void OfferCard::FlyItems() {
    // The test for no items also keeps the modulo below from dividing by zero. `itemIcons` is set
    // in Awake for pack cards alone, so other cards must not get past this line.
    if (!IsInMenu() || goods.itemIds.empty()) return;
    for (int k = 0; k < kFlyingItems; ++k) {
        // Takes the items in turn: with three of them, the first flies four times and the others
        // three times each.
        Kit::FlyIn(ItemPicture(goods.itemIds[k % goods.itemIds.size()]), GetNode().WorldPosition(),
                   itemIcons->WorldPosition(), {}, {.homeSeconds = 0.5f});
    }
}

void OfferCard::Awake() {
    Node& node = GetNode().Sized(IsPack() ? kPackCardSize : kShopCardSize);
    const float width = node.size.x - 50;
    const Vec2 pictureAt{0, IsPack() ? 100 : 44};
    Kit::Box(node, Background(kind), {}, node.size);
    Kit::Rays(node, pictureAt, 300, {});
    picture = &Kit::Icon(node, card.picture, pictureAt, IsPack() ? 210 : 280).GetNode();
    // A card without a title key shows its ruby amount as the heading.
    if (card.title.empty()) {
        Kit::Amount(node, "icons/ruby", std::to_string(goods.rubyAmount), {0, 212}, {width, 68}, Kit::Outlined(54));
    } else {
        Kit::Label(node, Tr(card.title), {0, 220}, {width, 64}, Kit::Outlined(44));
    }
    if (IsPack()) itemIcons = &Kit::RewardIcons(node, goods.Entries(), {0, -36}, width, 86);
    // The card that sells the removal of ads needs no mark to say so.
    if (RemovesAds(kind) && kind != OfferKind::RemoveAds) AddRemoveAdsMark(node, {0, IsPack() ? -120 : -112}, width);
    buyButton =
        &AddBuyButton(node, ButtonName(card.id), card.id, {0, -198}, [this] { OnClickBuy(); }, {264, 100}).GetNode();
}

void ShopPackController::OnBought() {
    FlyRubies();
    FlyItems();
}

void ShopRemoveAds::OnBought() { Kit::Confetti(); }

// Hides the card whichever offer removed the ads, since it looks at the saved flag and not at its
// own purchase.
void ShopRemoveAds::Update() { GetNode().SetActive(!DataController::Instance().RemoveAds()); }

StarterPackCard::StarterPackCard() : OfferCard(StarterCard(), OfferKind::Starter) {}

void StarterPackCard::Awake() {
    // Must come first, because it creates the `buyButton` that is moved below to make room for the
    // old price.
    OfferCard::Awake();
    // Read again because ShopCard does not carry the old product, the sale tag or the time left.
    const OfferTerms terms = StarterPackPanelController::CurrentTerms();
    buyButton->position.x = 90;
    AddOldPrice(GetNode(), terms.oldPackId, {-150, -194});
    Kit::SaleBadge(GetNode(), terms.saleTag, {-192, 110}, 140);

    Node& timer = GetNode().AddChild("SaleTime", {188, 110});
    Kit::Icon(timer, "icons/clock", {0, 34}, 64);
    Text& time = Kit::Label(timer, "", {0, -36}, {140, 72}, Kit::Ink(26, Align::Centre, Kit::kAccent));
    // At the end only the clock and its text disappear; the card stays. The timer node owns the
    // Countdown, so the captured reference lives as long as the callback.
    timer.Add<Countdown>(time, terms.secondsLeft, OfferTime).onEnd = [&timer] { timer.SetActive(false); };
}

Node& AddShopCard(Node& parent, const std::string& productId) {
    // The product must have a card, as there is no test for null. The ids in the catalogue's pages
    // and level offers meet this through Validate.
    const ShopCard& card = *StoreCatalogue::Get().FindCard(productId);
    Node& node = parent.AddChild("Card");
    switch (card.Kind()) {
        case OfferKind::ShopPack: node.Add<ShopPackController>(card); break;
        case OfferKind::RemoveAds: node.Add<ShopRemoveAds>(card); break;
        default: node.Add<ShopRubyBtnController>(card);
    }
    return node;
}

}  // namespace zestora
