/*
 * Shows the missing amount, fixed when the panel is spawned, beside a button that leads to the
 * shop's ruby page.
 */
#include "store/shop/NeedRubyPanel.h"

#include "foundation/kit/Kit.h"
#include "store/shop/ShopController.h"

namespace zestora {

void NeedRubyPanel::OnClickBuy() {
    // The shop opens only if Close succeeds, so a press that cannot close the panel does not open
    // the shop either.
    if (Close()) ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
}

void NeedRubyPanel::Build() {
    stacked = false;
    closeSeconds = 0.25f;
    Node& body = Frame(Tr("need_ruby_title"), {1000, 640});
    Kit::Sway(Kit::Image(body, "shop/keeper_sad", {-250, -30}).GetNode(), 2);
    Kit::Label(body, Tr("need_ruby_text"), {190, 150}, {480, 100}, Kit::Ink(40));
    Kit::Box(body, "kit/inset", {190, 10}, {420, 160});
    Kit::Amount(body, "icons/ruby", std::to_string(ruby), {190, 10}, {380, 110}, Kit::Outlined(80));
    Kit::TextButton(body, "GoToShop", Kit::Tone::Green, Tr("need_ruby_buy"), {190, -176}, [this] { OnClickBuy(); },
                    {420, 116});
}

}  // namespace zestora
