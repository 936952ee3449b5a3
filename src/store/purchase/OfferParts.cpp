/*
 * Builds the shared pieces of offer cards: the buy button and the old price take their text from
 * PurchaseController, while the ads mark follows the save data.
 */
#include "store/purchase/OfferParts.h"

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {
namespace {

// Polls the flag itself, so a card need not be told when some other offer has removed the ads.
class RemoveAdsMark : public Component {
    void Update() override { GetNode().SetActive(!DataController::Instance().RemoveAds()); }
};

}  // namespace

KitButton& AddBuyButton(Node& parent, std::string name, const std::string& productId, Vec2 at, Callback onClick,
                        Vec2 size) {
    const std::string price = PurchaseController::Instance().PriceLabel(productId);
    return Kit::TextButton(parent, std::move(name), Kit::Tone::Green, price, at, std::move(onClick), size);
}

void AddOldPrice(Node& parent, const std::string& productId, Vec2 at) {
    Kit::Label(parent, PurchaseController::Instance().PriceLabel(productId), at, {170, 60}, Kit::Ink(40));
    Kit::Image(parent, "shop/strike", at);
}

Node& AddRemoveAdsMark(Node& parent, Vec2 at, float width) {
    Node& mark = parent.AddChild("RemoveAdsMark", at);
    Kit::Amount(mark, "icons/no_ads", Tr("shop_plus_no_ads"), {}, {width, 52}, Kit::Ink(28));
    mark.Add<RemoveAdsMark>();
    return mark;
}

// Negative time counts as zero and gives "0m 0s". For 7503 seconds the hours are 2 and the rest is
// "5m 3s", which makes "2h 5m 3s"; for 303 seconds the hours are 0 and the rest stands alone.
std::string OfferTime(int seconds) {
    const int left = std::max(0, seconds);
    const int hours = GetHours(left);
    const std::string rest = fmt::format("{}m {}s", GetMinutes(left), GetSeconds(left));
    return hours > 0 ? fmt::format("{}h {}", hours, rest) : rest;
}

}  // namespace zestora
