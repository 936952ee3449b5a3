// Which products are offered where, and how they look: the packaged table "store_offers".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ItemType.h"
#include "store/purchase/Grants.h"

namespace zestora {

class RecordIo;

struct ShopCard {
    std::string id;
    std::string kind;  // "rubies", "pack" or "removeAds"
    std::string picture;
    std::string title;  // a text key; bundles of rubies have none

    OfferKind Kind() const;

    void Fields(RecordIo& io);
};

struct RubyPage {
    std::string firstPack;  // gives way to the starter pack
    std::vector<std::string> cards;
    std::string lastItem;  // gives way to the video card

    void Fields(RecordIo& io);
};

struct LevelOffers {
    std::string first;
    std::string second;

    void Fields(RecordIo& io);
};

struct ShopBooster {
    ItemType itemId = ItemType::None;
    bool canClaimFree = false;

    void Fields(RecordIo& io);
};

// One pack of the rotation, at its full price and in its two sales.
struct RotationSlot {
    std::string title;
    std::string picture;
    std::string origin;
    std::string sale1;
    std::string sale2;

    void Fields(RecordIo& io);
};

struct MilestonePack {
    std::string id;
    int rubyValue = 0;  // what the goods would cost in rubies

    void Fields(RecordIo& io);
};

struct StoreCatalogue {
    std::vector<ShopCard> cards;
    std::vector<RubyPage> rubyPages;  // for classes 0 to 2, 3, and 4 to 5
    std::vector<std::string> fullPage;
    std::vector<LevelOffers> levelOffers;  // by class
    std::vector<ShopBooster> boosters;
    std::vector<RotationSlot> rotation;         // two for each class from 1 up
    std::vector<MilestonePack> challengePacks;  // for classes 0 to 2, 3, 4 and 5
    std::vector<MilestonePack> unlockRestaurantPacks;

    // A faulty table is logged and gives an empty catalogue, which offers nothing.
    static const StoreCatalogue& Get();

    const ShopCard* FindCard(std::string_view productId) const;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
