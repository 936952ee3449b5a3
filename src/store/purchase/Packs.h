// The pack table "iap_packs": one row for everything that is sold for money.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/Reward.h"

namespace zestora {

class RecordIo;

struct Pack {
    std::string id;
    float price = 0;     // counted as spending; the label that the player sees comes from the app store
    float lifeTime = 0;  // seconds
    int rubyAmount = 0;
    int unlimitedEnergyTime = 0;  // minutes
    std::vector<ItemType> itemIds;
    std::vector<int> itemAmounts;

    // Rubies, energy, then the items; nothing of which there is none.
    std::vector<RewardEntry> Entries() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct Packs {
    std::vector<Pack> packs;

    const Pack* GetPackById(std::string_view packId) const;
    // Zero for a product without a row.
    float GetPackPrice(std::string_view packId) const;
    float GetPackLifeTime(std::string_view packId) const;

    void Fields(RecordIo& io);
};

// Prices and life times follow the remote table. Goods follow the packaged one, so that what a card promises is what
// its purchase brings, even after a restart.
struct IAPPackHelper {
    static Packs Current();
    static const Packs& Packaged();
    static float GetPackPrice(std::string_view packId) { return Current().GetPackPrice(packId); }
    static float GetPackLifeTime(std::string_view packId) { return Current().GetPackLifeTime(packId); }
    // An empty pack for a product without a row.
    static Pack GetGoods(std::string_view packId);
};

}  // namespace zestora
