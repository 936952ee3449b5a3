/*
 * Builds the pop-up once from the store catalogue, with one card for each of the two products
 * chosen by player class.
 */
#include "store/inlevel/GamePlayBuyRuby.h"

#include "foundation/data/PlayerClassifyController.h"
#include "foundation/kit/Kit.h"
#include "store/shop/OfferCards.h"

namespace zestora {

void GamePlayBuyRuby::Build() {
    const StoreCatalogue& catalogue = StoreCatalogue::Get();
    Node& body = Frame(Tr("need_ruby_title"), {1200, 720});
    Kit::Bob(Kit::Image(body, "shop/keeper_happy", {-370, -40}).GetNode());
    // An empty offer list leaves just the frame and the picture, and keeps the lookup below from
    // indexing into nothing.
    if (catalogue.levelOffers.empty()) return;

    Node& row = Kit::Row(body, {190, -20});
    // The class itself is the index, so the list must hold an entry for each class, in order.
    const LevelOffers& offers = catalogue.levelOffers[PlayerClassifyController::Instance().GetPlayerClassifyLevel()];
    for (const std::string& productId : {offers.first, offers.second}) {
        row.Make<BuyRubyBtnController>("Card", *catalogue.FindCard(productId), *this);
    }
}

}  // namespace zestora
