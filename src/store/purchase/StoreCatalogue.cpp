/*
 * Reads the packaged offer table and checks that its parts fit together. Get hands out the copy
 * held by an engine module. Pages and level offers name products by id, and Validate demands a
 * card for each of those ids, so that code following one through FindCard gets a card.
 */
#include "store/purchase/StoreCatalogue.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/config/PlayerClassifyData.h"

namespace zestora {
namespace {

struct LoadedCatalogue {
    // When the table cannot be read, the lists are all empty. The sizes that Validate demands do
    // not hold then, so code that indexes a list must test it first.
    StoreCatalogue catalogue =
        ConfigDocument::Packaged("store_offers").Read<StoreCatalogue>().value_or(StoreCatalogue{});
};

}  // namespace

// Any text other than "removeAds" and "pack" counts as rubies, even an empty or misspelt one.
OfferKind ShopCard::Kind() const {
    if (kind == "removeAds") return OfferKind::RemoveAds;
    return kind == "pack" ? OfferKind::ShopPack : OfferKind::ShopRubies;
}

void ShopCard::Fields(RecordIo& io) {
    io("id", id);
    io("kind", kind);
    io("picture", picture);
    io("title", title);
}

void RubyPage::Fields(RecordIo& io) {
    io("firstPack", firstPack);
    io("cards", cards);
    io("lastItem", lastItem);
}

void LevelOffers::Fields(RecordIo& io) {
    io("first", first);
    io("second", second);
}

void ShopBooster::Fields(RecordIo& io) {
    io("itemId", itemId);
    io("canClaimFree", canClaimFree);
}

void RotationSlot::Fields(RecordIo& io) {
    io("title", title);
    io("picture", picture);
    io("origin", origin);
    io("sale1", sale1);
    io("sale2", sale2);
}

void MilestonePack::Fields(RecordIo& io) {
    io("id", id);
    io("rubyValue", rubyValue);
}

const StoreCatalogue& StoreCatalogue::Get() { return Engine::Current().Module<LoadedCatalogue>().catalogue; }

// Null means that the product has no card. GrantWithoutOffer relies on this to tell the shop's
// products from the rest.
const ShopCard* StoreCatalogue::FindCard(std::string_view productId) const {
    const auto card = std::ranges::find(cards, productId, &ShopCard::id);
    return card == cards.end() ? nullptr : &*card;
}

void StoreCatalogue::Fields(RecordIo& io) {
    io("cards", cards);
    io("rubyPages", rubyPages);
    io("fullPage", fullPage);
    io("levelOffers", levelOffers);
    io("boosters", boosters);
    io("rotation", rotation);
    io("challengePacks", challengePacks);
    io("unlockRestaurantPacks", unlockRestaurantPacks);
}

void StoreCatalogue::Validate() const {
    Require(rubyPages.size() == 3, "rubyPages needs three pages");
    Require(levelOffers.size() == kPlayerClassCount, "levelOffers needs one entry for each player class");
    // Class 0 has no slots, hence the minus one: six classes would need 2 * 5 = 10.
    Require(rotation.size() == 2 * (kPlayerClassCount - 1), "rotation needs two slots for each class from 1 up");
    Require(challengePacks.size() == 4 && unlockRestaurantPacks.size() == 4, "milestone packs come in fours");

    // AddShopCard dereferences what FindCard returns, so a page that names a product without a
    // card has to be rejected here. Rotation and milestone packs are not checked for cards.
    const auto requireCard = [this](const std::string& id) { Require(FindCard(id), id + " has no card"); };
    std::ranges::for_each(fullPage, requireCard);
    for (const RubyPage& page : rubyPages) {
        requireCard(page.firstPack);
        std::ranges::for_each(page.cards, requireCard);
        requireCard(page.lastItem);
    }
    for (const LevelOffers& offers : levelOffers) {
        requireCard(offers.first);
        requireCard(offers.second);
    }
}

}  // namespace zestora
