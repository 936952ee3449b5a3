// The platform's store, which takes the player's money. It keeps a paid transaction pending, across restarts, until
// the game says that the goods are safe.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;

struct StoreTransaction {
    std::string id;
    std::string productId;

    void Fields(RecordIo& io);
};

enum class PurchaseResult { Paid, Cancelled, Failed };

class AppStore {
public:
    // The transaction has an id only when it was paid.
    using PurchaseCallback = std::function<void(PurchaseResult, const StoreTransaction&)>;

    virtual ~AppStore() = default;

    // In the player's currency; empty for a product that the store does not sell.
    virtual std::string PriceLabel(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, PurchaseCallback done) = 0;
    // Oldest first.
    virtual std::vector<StoreTransaction> PendingTransactions() const = 0;
    virtual void FinishTransaction(const std::string& transactionId) = 0;
};

}  // namespace zestora
