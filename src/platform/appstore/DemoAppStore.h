// Stands in for an app store on the desktop and charges nothing. Whoever listens to `onPresent` draws the purchase
// sheet and reports the player's choice with Answer.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "platform/appstore/AppStore.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class DemoAppStore : public Component, public AppStore, public Singleton<DemoAppStore> {
public:
    // Prices in dollars by product id.
    explicit DemoAppStore(std::map<std::string, float> productPrices);

    std::string PriceLabel(const std::string& productId) const override;
    void Purchase(const std::string& productId, PurchaseCallback done) override;
    std::vector<StoreTransaction> PendingTransactions() const override { return ledger.pending; }
    void FinishTransaction(const std::string& transactionId) override;

    // Like a real store, it hands the result to the game a frame later.
    void Answer(PurchaseResult result);

    Signal<const std::string&> onPresent;

private:
    struct Ledger {
        std::vector<StoreTransaction> pending;
        int transactionCount = 0;

        void Fields(RecordIo& io);
    };

    bool RecordPayment(StoreTransaction& transaction);

    std::map<std::string, float> prices;
    // The store keeps its own books: a payment must be on record whether or not the game could save.
    SaveFile file{"demo_store.json", SaveFile::Format::PlainJson, SaveFile::Unit::OwnRecord};
    Ledger ledger;
    std::string productOnSheet;
    PurchaseCallback onAnswer;
};

}  // namespace zestora
