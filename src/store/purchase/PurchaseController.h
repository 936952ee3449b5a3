// Takes a product through the app store and sees that its goods are granted exactly once. The transaction's id goes
// into the save together with the goods, and the store keeps the transaction pending until that save is written.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/appstore/AppStore.h"

namespace zestora {

class PurchaseController : public Component, public Singleton<PurchaseController> {
public:
    explicit PurchaseController(AppStore& appStore) : store(appStore) {}

    std::string PriceLabel(const std::string& productId) const { return store.PriceLabel(productId); }

    // Opens the store's sheet, unless one is open. When the player has paid, `grant` adds the goods; saving and
    // recording the spending follow here. Should the owner be gone by then, the goods come from the pack table.
    void Buy(const Tracked& owner, const std::string& productId, Callback grant);

    // Grants those transactions that the save does not hold yet, writes it once, and finishes them all. Their
    // spending is counted by the first save that holds them.
    void Settle(std::span<const StoreTransaction> transactions, const std::function<void(const std::string&)>& grant);

    // A product was granted from the pack table and not by its own offer. A feature whose purchase brings more than
    // the table can say (a gold pass, a fresh piggy bank) adds that here; the save follows.
    Signal<const std::string&> onRecovered;

private:
    void Awake() override;
    void CountSpending();

    AppStore& store;
    bool isBuying = false;
    std::vector<std::string> uncounted;  // product ids granted since the last save
};

}  // namespace zestora
