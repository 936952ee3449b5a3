/*
 * Lays out a purchase sheet with the product's price and id, and turns the player's choice into
 * one of three results for the store: paid, failed or cancelled. Each of them goes through Answer,
 * which closes the sheet first.
 */
#include "store/standins/DemoPurchaseSheet.h"

#include "foundation/kit/Kit.h"

namespace zestora {

void DemoPurchaseSheet::Answer(PurchaseResult result) {
    // The store hears a result only if this call closed the sheet, so a refused Close sends no
    // second answer.
    if (Close()) store.Answer(result);
}

void DemoPurchaseSheet::Build() {
    Node& body = Body();
    Kit::Box(body, "kit/sheet", {}, {1000, 720});
    Kit::Label(body, Tr("purchase_title"), {0, 284}, {880, 76}, Kit::Ink(56));

    Kit::Box(body, "kit/inset", {0, 128}, {880, 200});
    Kit::Icon(body, "shop/bag", {-330, 128}, 160);
    Kit::Label(body, store.PriceLabel(productId), {100, 158}, {640, 84}, Kit::Ink(68, Align::Left, Kit::kLeaf));
    Kit::Label(body, productId, {100, 82}, {640, 64}, Kit::Ink(26, Align::Left));
    Kit::Label(body, Tr("purchase_no_charge"), {0, -32}, {880, 96}, Kit::Ink(34, Align::Centre, Kit::kAccent));

    // Goes through OnHide, so the button and any other way of hiding the sheet both count as
    // cancelled.
    Kit::TextButton(body, "CancelPurchase", Kit::Tone::Orange, Tr("cancel"), {-220, -152}, [this] { OnHide(); },
                    {400, 116});
    Kit::TextButton(body, "ConfirmPurchase", Kit::Tone::Green, Tr("purchase_confirm"), {220, -152},
                    [this] { Answer(PurchaseResult::Paid); }, {400, 116});
    KitButton& fail =
        Kit::BlankButton(body, "FailPurchase", {0, -276}, {560, 96}, [this] { Answer(PurchaseResult::Failed); });
    Kit::Box(fail.Face(), "kit/pill_light", {}, {560, 64});
    Kit::Label(fail.Face(), Tr("purchase_fail"), {}, {520, 56}, Kit::Ink(28));
}

}  // namespace zestora
