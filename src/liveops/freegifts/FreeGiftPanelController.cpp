/*
 * Builds a panel with the player's gold and ruby counters on the left and a scrolling list of gift
 * rows on the right. The rows share the panel's own `today` by reference and pick their gift by
 * index, so they must not outlive the panel.
 */
#include "liveops/freegifts/FreeGiftPanelController.h"

#include "foundation/kit/Kit.h"
#include "liveops/freegifts/FreeGiftElementController.h"
#include "store/shop/ShopController.h"

namespace zestora {

void FreeGiftPanelController::Build() {
    constexpr float kSide = -530;
    const Vec2 listAt{210, -16};
    closeSeconds = 0.1f;
    Node& body = Frame(Tr("free_gift_title"), {1560, 900}, Kit::Tone::Blue);

    Kit::Showcase(body, "rewards/television", {kSide, 160}, 340);
    Kit::Label(body, Tr("free_gift_text"), {kSide, -90}, {360, 150}, Kit::Ink(32));
    Kit::GoldCounter(body, {kSide + 10, -222}, 280);
    Kit::RubyCounter(body, {kSide + 10, -322}, 280).AddPlus("BuyRubies", [] {
        ShopController::Instance().OpenShopPanel(ShopPage::Rubies);
    });

    Node& content = Kit::ScrollList(body, "Gifts", listAt, {1040, 730}, 14).Content();
    for (int index = 0; index < std::ssize(today.Gifts()); ++index) {
        // Names count from 1 and indexes from 0: the first row is Gift1 with index 0.
        content.Make<FreeGiftElementController>(fmt::format("Gift{}", index + 1), today, index);
    }
    if (today.Gifts().empty()) Kit::Label(body, Tr("free_gift_none"), listAt, {900, 160}, Kit::Ink(44));
}

}  // namespace zestora
