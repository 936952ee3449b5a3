/*
 * Carries a payment from the store into the save. Buy opens a purchase and passes the paid
 * transaction to Settle, which the start-up queue also calls for earlier ones. Settle grants,
 * saves and then finishes, in that order; CountSpending hears of the save through onSaved and
 * records the prices.
 */
#include "store/purchase/PurchaseController.h"

#include <algorithm>

#include "engine/text/Language.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "platform/Preferences.h"
#include "store/purchase/IAPSilentProcesser.h"
#include "store/purchase/Packs.h"

namespace zestora {

void PurchaseController::Buy(const Tracked& owner, const std::string& productId, Callback grant) {
    // Sets the flag and tests its old value in one step. A second call while a purchase is open
    // returns without ever running its `grant`.
    if (std::exchange(isBuying, true)) return;
    // Keeps a Handle and not a reference, because the owner may be destroyed while the store's
    // sheet is open.
    const auto deliver = [offer = Handle<const Tracked>(owner), grant = std::move(grant)](const std::string& packId) {
        PlaySfx("sfx/purchase");
        offer ? grant() : IAPSilentProcesser::ProcessPurchase(packId);
    };
    store.Purchase(productId, Guard([this, deliver](PurchaseResult result, const StoreTransaction& transaction) {
                       // Cleared whatever the result, or no further purchase could start.
                       isBuying = false;
                       if (result == PurchaseResult::Paid) Settle({&transaction, 1}, deliver);
                       if (result == PurchaseResult::Failed)
                           ItemMessagePanel::Show(Tr("purchase_failed"), "icons/warning");
                   }));
}

void PurchaseController::Awake() {
    DataController::Instance().onSaved.Connect(*this, [this] { CountSpending(); });
}

void PurchaseController::Settle(std::span<const StoreTransaction> transactions,
                                const std::function<void(const std::string&)>& grant) {
    DataController& data = DataController::Instance();
    std::vector<std::string>& granted = data.GetGameData().grantedTransactions;
    const std::vector<StoreTransaction> pending = store.PendingTransactions();
    // An id is kept only while the store has its transaction pending. With A and B saved, and B
    // and C pending and passed in, A is dropped, B is skipped below, C is granted, and both B and
    // C are finished.
    std::erase_if(granted,
                  [&](const std::string& id) { return !std::ranges::count(pending, id, &StoreTransaction::id); });

    for (const StoreTransaction& transaction : transactions) {
        if (std::ranges::count(granted, transaction.id) > 0) continue;
        // Noted before the grant runs, so a save made during the grant would already hold the id.
        granted.push_back(transaction.id);
        uncounted.push_back(transaction.productId);
        grant(transaction.productId);
    }
    // After a failed write the transactions stay pending at the store, so a paid product is not
    // lost.
    if (!data.SaveData(true)) return;
    for (const StoreTransaction& transaction : transactions) store.FinishTransaction(transaction.id);
}

// Only a grant is spending, and only once it is on disk: a transaction that the store failed to finish was counted
// with its first grant, and one whose save failed is counted by a later save, or granted and counted again at the next
// start.
void PurchaseController::CountSpending() {
    if (uncounted.empty()) return;
    // The list is emptied before the loop starts, so a later save does not count the same products
    // again.
    for (const std::string& productId : std::exchange(uncounted, {})) {
        PlayerClassifyController::Instance().RecordPurchase(IAPPackHelper::GetPackPrice(productId));
    }
    Preferences::Instance().Save();
}

}  // namespace zestora
