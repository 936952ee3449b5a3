// The packaged tables of the store agree with one another and with the code that names their rows.
#include "engine/gfx/Pictures.h"
#include "engine/text/Language.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/data/DataController.h"
#include "playtest/staging/Staging.h"
#include "store/ads/AdsData.h"
#include "store/ads/Placements.h"
#include "store/offers/StarterOffer.h"
#include "store/purchase/Packs.h"
#include "store/purchase/StoreCatalogue.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using StoreTablesTest = GameTest;

TEST_F(StoreTablesTest, EveryOfferedProductHasAPricedRowOfKnownItems) {
    Staging::LoadSave(game);
    const StoreCatalogue& catalogue = StoreCatalogue::Get();
    // Product ids from the offer, the cards, the rotation and the packs are gathered in one list
    // first, so that a single loop at the end can hold them all to the same rule.
    std::vector<std::string> products{StarterOffer::kProduct80, StarterOffer::kProduct90,
                                      StarterOffer::kFullPriceProduct};
    for (const ShopCard& card : catalogue.cards) {
        products.push_back(card.id);
        // A card may go without a title, but a title that is given must exist in the language
        // table. Rotation slots below get no such exception.
        EXPECT_TRUE(Pictures::Exists(card.picture) && (card.title.empty() || Language::Has(card.title))) << card.id;
    }
    for (const RotationSlot& slot : catalogue.rotation) {
        // One slot can be sold under three product ids, the original and two sales, and each needs
        // a price and goods of its own.
        products.insert(products.end(), {slot.origin, slot.sale1, slot.sale2});
        EXPECT_TRUE(Pictures::Exists(slot.picture) && Language::Has(slot.title)) << slot.origin;
    }
    for (const MilestonePack& pack : catalogue.challengePacks) products.push_back(pack.id);
    for (const MilestonePack& pack : catalogue.unlockRestaurantPacks) products.push_back(pack.id);

    for (const std::string& product : products) {
        EXPECT_GT(IAPPackHelper::GetPackPrice(product), 0) << product;
        for (const ItemType item : IAPPackHelper::GetGoods(product).itemIds) {
            EXPECT_TRUE(DataController::Instance().GetItemDataById(item)) << product;
        }
    }
}

TEST_F(StoreTablesTest, EveryClassRationsEveryPlacement) {
    using namespace Placement;
    const auto table = ConfigDocument::Packaged("player_classify_data").Read<PlayerClassifyData>();
    // Stops the test here, because the table is dereferenced in the loop below.
    ASSERT_TRUE(table);
    for (const AdsSettings& settings : table->adsSettingsCollection) {
        auto records = AdsDataCollection::Fresh(settings.adsSettings);
        // The names are listed by hand, so a new placement constant is checked only once it is
        // added here. Fresh records are built for each class, and a class that lacks one name
        // fails with that name.
        for (const char* name : {kShopRuby, kMenuRuby, kPopUpRuby, kMenuCoin, kNoInterstitial, kDoubleRuby, kDoubleWin,
                                 kDoubleDaily, kDelivery, kEnergy, kContinue, kFreeGift, kQuestRefresh[0],
                                 kQuestRefresh[1], kQuestRefresh[2], kDefault}) {
            EXPECT_TRUE(records.GetAdsDataByName(name)) << name;
        }
    }
}

}  // namespace
}  // namespace zestora
