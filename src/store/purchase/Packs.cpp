/*
 * Reads the pack table and looks up single products in it. The packaged copy sits in an engine
 * module and supplies the goods, while Current asks for the remote document on each call and
 * supplies prices and life times. A product without a row gives zeros or an empty pack, not an
 * error.
 */
#include "store/purchase/Packs.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/online/FirebaseServiceController.h"

namespace zestora {
namespace {

struct PackagedTable {
    Packs table = ConfigDocument::Packaged("iap_packs").Read<Packs>().value_or(Packs{});
};

}  // namespace

std::vector<RewardEntry> Pack::Entries() const {
    Reward goods{.rubies = rubyAmount, .energyMinutes = unlimitedEnergyTime};
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        // One index reads both lists, which relies on the equal lengths that Validate demands.
        // Items {A, B} with amounts {2, 0} add A alone.
        if (itemAmounts[i] > 0) goods.Add({itemIds[i], itemAmounts[i]});
    }
    return goods.Entries();
}

void Pack::Fields(RecordIo& io) {
    io("id", id);
    io("price", price);
    io("lifeTime", lifeTime);
    io("rubyAmount", rubyAmount);
    io("unlimitedEnergyTime", unlimitedEnergyTime);
    io("itemIds", itemIds);
    io("itemAmounts", itemAmounts);
}

void Pack::Validate() const { Require(itemIds.size() == itemAmounts.size(), "every item needs one amount"); }

// The pointer leads into `packs` and must not outlive the table. This matters with Current(),
// which returns a temporary copy.
const Pack* Packs::GetPackById(std::string_view packId) const {
    const auto row = std::ranges::find(packs, packId, &Pack::id);
    return row == packs.end() ? nullptr : &*row;
}

float Packs::GetPackPrice(std::string_view packId) const {
    const Pack* row = GetPackById(packId);
    return row ? row->price : 0;
}

float Packs::GetPackLifeTime(std::string_view packId) const {
    const Pack* row = GetPackById(packId);
    return row ? row->lifeTime : 0;
}

void Packs::Fields(RecordIo& io) { io("packs", packs); }

Packs IAPPackHelper::Current() {
    const ConfigDocument document = FirebaseServiceController::Instance().GetIAPPacksData();
    // The packaged rows stand in only when there is no remote text. Remote text that cannot be
    // read gives an empty table, and prices and life times are then zero.
    return document.remoteText.empty() ? Packaged() : document.Read<Packs>().value_or(Packs{});
}

const Packs& IAPPackHelper::Packaged() { return Engine::Current().Module<PackagedTable>().table; }

Pack IAPPackHelper::GetGoods(std::string_view packId) {
    const Pack* row = Packaged().GetPackById(packId);
    return row ? *row : Pack{};
}

}  // namespace zestora
