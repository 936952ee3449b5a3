/*
 * Builds and runs the pop-up from one OfferTerms value. Build lays out the picture, goods and
 * price once, while Update asks terms.secondsLeft for the time again on each call. A purchase and
 * a dismissal close the panel by different paths, and only the dismissal runs callBack.
 */
#include "store/offers/OfferPanel.h"

#include "store/purchase/OfferParts.h"
#include "store/purchase/Packs.h"

namespace zestora {

void OfferPanel::OnClickBuy() {
    BuyOffer(*this, terms.kind, terms.packId, [this] {
        Kit::Confetti();
        // Closes without passing callBack, unlike OnHide, because that callback is reserved for
        // leaving without a purchase.
        Close();
    });
}

void OfferPanel::Update() {
    const double left = terms.secondsLeft();
    countDownText->GetNode().Parent()->SetActive(left >= 0);
    countDownText->Set(fmt::format("<color=#005ed2>{}</color>\n<color=#e42803>{}</color>",
                                   Language::Get("sale_description"), OfferTime(static_cast<int>(left))));
    // This runs on every update while the time is negative, so an override of OnTimeUp must bear
    // repeated calls unless it closes the panel.
    if (left < 0) OnTimeUp();
}

void OfferPanel::Build() {
    constexpr float kPictureX = -440;
    constexpr float kGoodsX = 245;
    Node& body = Frame(terms.title, {1480, 800}, terms.ribbon);

    Kit::Box(body, "shop/card_plum", {kPictureX, -10}, {470, 630});
    Node& window = body.AddChild("Picture", {kPictureX, -4}).Sized(444, 590);
    window.clips = true;
    Kit::Showcase(window, terms.picture, {0, 54}, 410);

    Node& timer = Kit::Box(body, "kit/pill_light", {kPictureX, -232}, {400, 110}).GetNode();
    countDownText = &Kit::Label(timer, "", {}, {360, 96}, Kit::Ink(32));
    if (!terms.saleTag.empty()) Kit::SaleBadge(body, terms.saleTag, {kPictureX - 190, 250}, 190);

    Kit::Label(body, terms.description, {kGoodsX, 230}, {820, 120}, Kit::Ink(38));
    Kit::RewardCards(body, IAPPackHelper::GetGoods(terms.packId).Entries(), {kGoodsX, 40}, 840);
    if (RemovesAds(terms.kind)) AddRemoveAdsMark(body, {kGoodsX, -128}, 600);
    if (!terms.oldPackId.empty()) AddOldPrice(body, terms.oldPackId, {kGoodsX - 310, -246});
    AddBuyButton(body, "BuyPack", terms.packId, {kGoodsX, -250}, [this] { OnClickBuy(); }, {400, 132}).SetPulsing(true);
}

}  // namespace zestora
