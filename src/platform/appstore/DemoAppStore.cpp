/*
 * Sells the priced products through a sheet that a listener draws: Purchase keeps the callback and
 * announces the product, and Answer records a payment and hands over the result. A filled
 * `onAnswer` means that a purchase is open, so there is one at a time. Paid transactions stay in
 * the ledger until FinishTransaction takes them out.
 */
#include "platform/appstore/DemoAppStore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zestora {

void StoreTransaction::Fields(RecordIo& io) {
    io("id", id);
    io("productId", productId);
}

void DemoAppStore::Ledger::Fields(RecordIo& io) {
    io("pending", pending);
    io("transactionCount", transactionCount);
}

// `file` must stay declared above `ledger`: members are initialised in that order, and the ledger
// is loaded through the file.
DemoAppStore::DemoAppStore(std::map<std::string, float> productPrices)
    : prices(std::move(productPrices)), ledger(file.Load<Ledger>().value_or(Ledger{})) {}

std::string DemoAppStore::PriceLabel(const std::string& productId) const {
    const auto price = prices.find(productId);
    return price == prices.end() ? "" : fmt::format("${:.2f}", price->second);
}

void DemoAppStore::Purchase(const std::string& productId, PurchaseCallback done) {
    if (onAnswer || !prices.contains(productId)) {
        Log::Warn("The store cannot sell {} now", productId);
        done(PurchaseResult::Failed, {"", productId});
        return;
    }
    productOnSheet = productId;
    onAnswer = std::move(done);
    onPresent.Emit(productId);
}

void DemoAppStore::Answer(PurchaseResult result) {
    if (!onAnswer) return;
    StoreTransaction transaction{"", productOnSheet};
    if (result == PurchaseResult::Paid && !RecordPayment(transaction)) result = PurchaseResult::Failed;
    // `onAnswer` is emptied at once, so a second Answer does nothing and `done` may start a new
    // purchase.
    AfterReal(0, [done = std::exchange(onAnswer, {}), result, transaction] { done(result, transaction); });
}

// A payment that could not be written down could not be recovered either, so it is not taken.
bool DemoAppStore::RecordPayment(StoreTransaction& transaction) {
    // The change is made on a copy that replaces the ledger only after the save. From a count of 4
    // the new id ends in "-5"; a failed save leaves the count at 4 and the transaction without an
    // id.
    Ledger next = ledger;
    const std::string id = fmt::format("{}-{}", Clock::UtcNow().time_since_epoch().count(), ++next.transactionCount);
    next.pending.push_back({id, transaction.productId});
    if (!file.Save(next)) return false;
    ledger = std::move(next);
    transaction.id = id;
    return true;
}

void DemoAppStore::FinishTransaction(const std::string& transactionId) {
    std::erase_if(ledger.pending, [&](const StoreTransaction& pending) { return pending.id == transactionId; });
    file.Save(ledger);
}

}  // namespace zestora
