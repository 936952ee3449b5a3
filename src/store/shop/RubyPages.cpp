/*
 * Builds two alternative rows of offer cards from the store catalogue: a short one picked by the
 * player's class, and a scrolling one that runs through the whole list. The short row goes on
 * watching its own children after it is built, and when the starter pack's card has gone it pops
 * in the pack that was hidden meanwhile.
 */
#include "store/shop/RubyPages.h"

#include "engine/anim/Tween.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/kit/Kit.h"
#include "store/offers/StarterPackController.h"
#include "store/shop/OfferCards.h"
#include "store/shop/ShopController.h"
#include "store/videos/RubyVideo.h"
#include "store/videos/ShopVideoController.h"

namespace zestora {
namespace {

constexpr float kFirstPackDelay = 0.3f;
constexpr float kCardGap = 24;

// Classes up to 2 get page 0, class 3 gets page 1 and anything higher page 2, so a catalogue that
// has ruby pages at all needs three of them.
int PageOfClass(int playerClass) {
    if (playerClass <= 2) return 0;
    return playerClass == 3 ? 1 : 2;
}

}  // namespace

void RubyPanelController::Awake() {
    const std::vector<RubyPage>& pages = StoreCatalogue::Get().rubyPages;
    if (pages.empty()) return;
    const RubyPage& page = pages[PageOfClass(PlayerClassifyController::Instance().GetPlayerClassifyLevel())];

    Node& row = Kit::Row(GetNode(), {}, kCardGap);
    awaitsStarterPack = StarterPackController::CanDisplayPack();
    if (awaitsStarterPack) row.Make<StarterPackCard>("Card");
    // Made in either case and only left inactive while the starter pack is on, so the pointer is
    // set before Update can ask for the pack.
    firstPack = &AddShopCard(row, page.firstPack).SetActive(!awaitsStarterPack);
    for (const std::string& productId : page.cards) AddShopCard(row, productId);
    if (RubyVideo::IsAvailable(Placement::kShopRuby)) {
        row.Make<ShopVideoController>("Card");
    } else {
        AddShopCard(row, page.lastItem);
    }

    Kit::TextButton(GetNode(), "MoreOffers", Kit::Tone::Orange, Tr("shop_more"), {608, 344},
                    [] { ShopController::Instance().OnClickMore(); }, {360, 100});
}

void RubyPanelController::Update() {
    // A bought starter card destroys itself, and this poll is how the page learns of it. Clearing
    // the flag lets the pack pop in only once.
    if (!awaitsStarterPack || GetNode().GetInChildren<StarterPackCard>()) return;
    awaitsStarterPack = false;
    FirstPackShow();
}

// In real time, because a level stands still under the shop.
void RubyPanelController::FirstPackShow() {
    Animate(GetNode()).Real().Delay(kFirstPackDelay).Then([this] { Kit::PopIn(firstPack->SetActive(true)); });
}

void RubyPanelFullController::Awake() {
    Node& row = Kit::ScrollRow(GetNode(), "AllOffers", {}, {1620, kShopCardSize.y + 10}, kCardGap).Content();
    if (StarterPackController::CanDisplayPack()) row.Make<StarterPackCard>("Card");
    row.Make<ShopVideoController>("Card");
    for (const std::string& productId : StoreCatalogue::Get().fullPage) AddShopCard(row, productId);
}

}  // namespace zestora
